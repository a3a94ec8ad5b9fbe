#include "platform/online/LocalGamesService.h"

#include "platform/base/Files.h"
#include "platform/online/Client.h"

#include <nlohmann/json.hpp>

namespace zephyrant {
namespace {

constexpr std::string_view FileName = "games-service.json";
/// Bytes. The record takes a few hundred; anything near this is not one.
constexpr std::uintmax_t MaxFileBytes = 1 << 20;

} // namespace

GamesService& GamesService::Instance() {
    return ProvidedOr<GamesService, LocalGamesService>();
}

LocalGamesService::LocalGamesService() {
    Load();
    Application& application = Application::Current();
    frames_ = application.On(Phase::FrameStart).Subscribe([this] {
        for (const auto& answer : std::exchange(answers_, {}))
            Log::Guard(answer);
    });
    // Scores change with every kill, too often to wait for the disk each time.
    flushes_ = application.Flushing.Subscribe([this] { Save(); });
}

void LocalGamesService::Authenticate(Answer answer) {
    isSignedIn_ = true;
    Accept(std::move(answer));
}

void LocalGamesService::ReportProgress(const std::string& achievementId, double percent, Answer answer) {
    if (Accept(std::move(answer)) && percent >= 100)
        Unlock(achievementId);
}

void LocalGamesService::IncrementAchievement(const std::string& achievementId, int steps, Answer answer) {
    if (!Accept(std::move(answer)) || IsUnlocked(achievementId))
        return;
    hasChanged_ = true;
    const std::int64_t total = steps_[achievementId] += steps;
    if (total >= stepsToUnlock_[achievementId])
        Unlock(achievementId);
}

void LocalGamesService::ReportScore(std::int64_t score, const std::string& boardId, Answer answer) {
    if (Accept(std::move(answer)) && score > BestScore(boardId)) {
        scores_[boardId] = score;
        hasChanged_ = true;
    }
}

std::int64_t LocalGamesService::BestScore(const std::string& boardId) const {
    const auto score = scores_.find(boardId);
    return score != scores_.end() ? score->second : 0;
}

bool LocalGamesService::Accept(Answer answer) {
    answers_.emplace_back(std::bind_front(std::move(answer), isSignedIn_));
    return isSignedIn_;
}

void LocalGamesService::Unlock(const std::string& achievementId) {
    if (!unlocked_.insert(achievementId).second)
        return;
    hasChanged_ = true;
    Save();
    Unlocked.Raise(achievementId);
}

void LocalGamesService::Load() {
    std::optional<std::string> text;
    try {
        text = ReadRegularFile(ProfilePath(FileName), MaxFileBytes);
    } catch (const UnreadableFile& error) {
        Log::Warning("{} cannot be read and is left as it is, so nothing earned will be kept: {}", FileName,
                     error.what());
        mayWrite_ = false;
        return;
    }
    if (!text)
        return;
    try {
        const auto record = nlohmann::json::parse(*text);
        record.at("unlocked").get_to(unlocked_);
        record.at("steps").get_to(steps_);
        record.at("scores").get_to(scores_);
    } catch (const nlohmann::json::exception& error) {
        // The file is kept for whoever can mend it, and what was read before the damage is written in its place.
        try {
            Log::Warning("{} is damaged and has been set aside as {}: {}", FileName,
                         SetAsideAsDamaged(ProfilePath(FileName)).filename().string(), error.what());
            hasChanged_ = true;
        } catch (const std::filesystem::filesystem_error& failure) {
            Log::Warning("{} is damaged and cannot be set aside: {}", FileName, failure.code().message());
            mayWrite_ = false;
        }
    }
}

void LocalGamesService::Save() {
    if (!hasChanged_ || !mayWrite_)
        return;
    const nlohmann::json record{{"unlocked", unlocked_}, {"steps", steps_}, {"scores", scores_}};
    try {
        WriteFileDurably(ProfilePath(FileName), record.dump(2, ' ', false, nlohmann::json::error_handler_t::replace));
        hasChanged_ = false;
    } catch (const std::system_error& error) {
        Log::Warning("Cannot write {}: {}", FileName, error.what());
    }
}

} // namespace zephyrant
