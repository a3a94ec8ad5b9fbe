#pragma once

#include "kits/mvvm/KernelComponent.h"

namespace zephyrant {

/// What achievements and leaderboards share: their two names, and an object that may claim them.
class GameServiceEntry : public KernelComponent {
public:
    /// The name within the game.
    const std::string& ID() const { return id_; }
    /// The name that the games service issued, which is set per build.
    std::string GameServiceID() const;

    Handle<SceneObject> Owner() const { return owner_; }
    void SetOwner(SceneObject& owner);

protected:
    explicit GameServiceEntry(std::string id) : id_(std::move(id)) {}
    virtual void Initialize(SceneObject& /*owner*/) {}

private:
    std::string id_;
    Handle<SceneObject> owner_;
};

/// Starts every run at 0 percent: what was earned before is kept by the games service.
class Achievement : public GameServiceEntry {
public:
    /// The steps to completion; 1 is a plain unlock.
    int TargetProgress = 1;

    static void Describe(auto& type) {
        GameServiceEntry::Describe(type);
        type.Field("TargetProgress", &Achievement::TargetProgress).Within(AboveZero);
    }

    double PercentCompleted() const { return percentCompleted_; }
    void SetPercentCompleted(double percent);
    bool Completed() const { return percentCompleted_ >= 100; }
    /// Whether the percentage has been set since the last call.
    bool ProgressChanged() { return std::exchange(progressChanged_, false); }

    void AddProgress();
    /// Reports it, once in a run.
    void Complete();

protected:
    using GameServiceEntry::GameServiceEntry;

private:
    void Report() const;

    double percentCompleted_ = 0;
    bool progressChanged_ = false;
};

class Leaderboard : public GameServiceEntry {
public:
    std::int64_t Score() const { return score_; }
    void ReportScore(std::int64_t newScore);

protected:
    using GameServiceEntry::GameServiceEntry;

private:
    std::int64_t score_ = 0;
};

/// The id that a list of "Name=id,Name=id" gives an entry; one that is not listed goes by its own name.
std::string FindGameServiceId(std::string_view list, std::string_view name);

} // namespace zephyrant
