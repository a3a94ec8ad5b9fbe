/*
 * Makes records either ready at once or queued bare until Setup. On both paths the identifier is
 * set before Initialize runs, because that is where ControllerOf adds the record to its registry.
 */
#include "kits/mvvm/Controller.h"

#include "platform/base/Application.h"

namespace zephyrant {

namespace {

/// Draws from a generator of its own, so that making a record does not disturb the rules' dice.
class IdentifierSource {
public:
    std::string NewGuid() {
        // A braced list is evaluated left to right, unlike function arguments, so a seed repeats
        // its identifiers.
        const std::uint32_t words[] = {random_.Next(), random_.Next(), random_.Next(), random_.Next()};
        // The fixed 4 and 8 are the version and variant digits of a random UUID.
        return fmt::format("{:08x}-{:04x}-4{:03x}-8{:03x}-{:04x}{:08x}", words[0], words[1] >> 16, words[1] & 0xfff,
                           words[2] >> 20, words[2] & 0xffff, words[3]);
    }

private:
    Random random_{~Application::Current().Options().Seed};
};

} // namespace

void Controller::Setup() {
    // Emptying the list first means that a second Setup initialises no record twice.
    for (const auto& record : std::exchange(awaitingSetup_, {}))
        Initialize(*record);
}

std::shared_ptr<ViewModel> Controller::CreateViewModel(std::string identifier) {
    auto record = CreateEmpty();
    record->Identifier = identifier.empty() ? Service<IdentifierSource>().NewGuid() : std::move(identifier);
    Initialize(*record);
    return record;
}

std::shared_ptr<ViewModel> Controller::CreateForSetup(std::string identifier) {
    auto record = awaitingSetup_.emplace_back(CreateEmpty());
    record->Identifier = std::move(identifier);
    return record;
}

} // namespace zephyrant
