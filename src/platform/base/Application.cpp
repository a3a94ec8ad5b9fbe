/*
 * Runs the one application: it publishes itself as `current`, raises the phases of each frame in
 * order, and takes its services down on destruction. A service is kept twice, as a raw pointer by
 * slot for lookup and as an owner in the order of storing. Flags keep a repeated quit or pause
 * from raising its events again.
 */
#include "platform/base/Application.h"

#include "platform/base/TypeName.h"

#include <stdexcept>

namespace zephyrant {

Application::Application(ApplicationOptions options)
    : options_(std::move(options)), clock_(options_.StartTime), random_(options_.Seed) {
    if (current)
        throw std::logic_error("an application is already running");
    current = this;
}

Application::~Application() {
    Log::Guard([&] { ShuttingDown.Raise(); });
    // A dying service may still ask for another, even for one that is gone and is then made anew.
    while (!services_.empty()) {
        // The entry leaves the list and its slot is cleared before `last` dies at the end of the
        // pass, so a service made by that destructor is appended and taken by a later pass.
        const OwnedService last = std::move(services_.back());
        services_.pop_back();
        slots_[last.Slot] = nullptr;
    }
    for (Event<>& phase : phases_)
        phase.Clear();
    current = nullptr;
}

void Application::RunFrame(double realSeconds) {
    clock_.Advance(realSeconds);
    for (const Phase phase : {Phase::FrameStart, Phase::Input, Phase::UiEvents})
        Run(phase);
    while (clock_.NextPhysicsStep())
        for (const Phase phase : {Phase::PhysicsStep, Phase::PhysicsSolve, Phase::PhysicsDone})
            Run(phase);
    for (const Phase phase : {Phase::Update, Phase::Timers, Phase::Animation, Phase::LateUpdate, Phase::FrameEnd})
        Run(phase);
}

void Application::Quit() {
    quitRequested_ = true;
    if (std::exchange(hasQuit_, true) || hasFailed_)
        return;
    Log::Guard([&] { Quitting.Raise(); });
    Log::Guard([&] { Flushing.Raise(); });
}

void Application::Fail(std::string_view reason) {
    Log::Error("{}", reason);
    hasFailed_ = true;
    quitRequested_ = true;
}

void Application::SetPaused(bool paused) {
    if (std::exchange(paused_, paused) == paused)
        return;
    Log::Guard([&] { PauseChanged.Raise(paused); });
    if (paused)
        Log::Guard([&] { Flushing.Raise(); });
}

std::size_t Application::NewSlot() {
    static std::size_t count = 0;
    return count++;
}

void Application::ThrowNotProvided(const std::type_info& type) {
    throw std::logic_error(fmt::format("no {} has been provided", TypeName(type)));
}

void Application::Store(std::size_t slot, std::shared_ptr<void> service) {
    // Slots are numbered across the process, not per application: slot 7 in a table of 3 grows it
    // to 8, and Find reads the null gaps as not made.
    if (slots_.size() <= slot)
        slots_.resize(slot + 1);
    slots_[slot] = service.get();
    // An instance replaced through Provide stays owned here until shutdown, so references to it
    // hold until then.
    services_.push_back({slot, std::move(service)});
}

void Application::Run(Phase phase) {
    Log::Guard([&] { On(phase).Raise(); });
}

std::filesystem::path DataPath(std::string_view relative) {
    return Application::Current().Options().DataFolder / relative;
}

std::filesystem::path ProfilePath(std::string_view relative) {
    return Application::Current().Options().ProfileFolder / relative;
}

} // namespace zephyrant
