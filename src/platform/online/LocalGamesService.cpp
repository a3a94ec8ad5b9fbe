#include "platform/online/LocalGamesService.h"

#include "platform/base/Files.h"
#include "platform/device/ProfileLock.h"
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
    const auto read = Read();
    if (!read)
        return;
    readSteps_ = read->Steps;
    unlocked_ = read->Unlocked;
    steps_ = read->Steps;
    scores_ = read->Scores;
}

std::optional<LocalGamesService::Record> LocalGamesService::Read() {
    const std::filesystem::path file = ProfilePath(FileName);
    std::optional<std::string> text;
    try {
        text = ReadRegularFile(file, MaxFileBytes);
    } catch (const UnreadableFile& error) {
        Log::Warning("{} cannot be read and is left as it is, so nothing earned will be kept: {}", FileName,
                     error.what());
        mayWrite_ = false;
        return std::nullopt;
    }
    if (!text)
        return std::nullopt;
    Record record;
    try {
        const auto json = nlohmann::json::parse(*text);
        json.at("unlocked").get_to(record.Unlocked);
        json.at("steps").get_to(record.Steps);
        json.at("scores").get_to(record.Scores);
        return record;
    } catch (const nlohmann::json::exception& error) {
        // A game that does not hold the profile leaves it where it is; it is set aside once one does.
        if (!Service<ProfileLock>().IsHeld())
            return record;
        // The file is kept for whoever can mend it, and what was read before the damage is written in its place.
        try {
            Log::Warning("{} is damaged and has been set aside as {}: {}", FileName,
                         SetAsideAsDamaged(file).filename().string(), error.what());
            hasChanged_ = true;
        } catch (const std::filesystem::filesystem_error& failure) {
            Log::Warning("{} is damaged and cannot be set aside: {}", FileName, failure.code().message());
            mayWrite_ = false;
        }
        return record;
    }
}

void LocalGamesService::Save() {
    if (!hasChanged_ || !mayWrite_ || !Service<ProfileLock>().Hold())
        return;
    // Another game on the profile may have written what it earned since this one read the file: that is kept too.
    if (const auto onDisk = Read()) {
        unlocked_.insert(onDisk->Unlocked.begin(), onDisk->Unlocked.end());
        for (const auto& [board, score] : onDisk->Scores)
            scores_[board] = std::max(scores_[board], score);
        for (auto& [achievement, steps] : steps_)
            steps -= readSteps_[achievement];
        for (const auto& [achievement, steps] : onDisk->Steps)
            steps_[achievement] += steps;
        readSteps_ = onDisk->Steps;
    }
    if (!mayWrite_)
        return;
    const nlohmann::json record{{"unlocked", unlocked_}, {"steps", steps_}, {"scores", scores_}};
    try {
        // Into the folder that the lock holds, whatever path names it by now.
        WriteFileDurablyIn(Service<ProfileLock>().Folder(), FileName,
                           record.dump(2, ' ', false, nlohmann::json::error_handler_t::replace));
        hasChanged_ = false;
        readSteps_ = steps_;
    } catch (const std::system_error& error) {
        Log::Warning("Cannot write {}: {}", FileName, error.what());
    }
}

} // namespace zephyrant
