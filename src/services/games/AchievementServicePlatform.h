/*
 * Defines the interface between the achievements manager and a games service, with its three back
 * ends. The manager picks the attached component whose `TargetPlatform` equals its own setting,
 * asks it to authenticate, and forwards reports only while `IsAuthenticated` holds. A back end
 * overrides the steps in which it differs and inherits the rest of the sign-in.
 */
#pragma once

#include "platform/base/Strings.h"
#include "platform/scene/Component.h"

namespace zephyrant {

class Achievement;
class Leaderboard;

// The build's platform setting is parsed into one of these values, which is then compared with
// each back end's `TargetPlatform`.
enum class RuntimePlatform { Android, IPhonePlayer, WindowsPlayer, LinuxPlayer };

/// How one platform signs in to its games service and reports to it.
class AchievementServicePlatform : public Component {
public:
    // False until the service has answered a sign-in with success.
    bool IsAuthenticated() const { return isAuthenticated_; }
    Event<> OnAuthenticated;
    Event<> OnFailedToAuthenticate;

    virtual RuntimePlatform TargetPlatform() const = 0;
    virtual void Authenticate();
    // The manager calls this once while it is being created, after its achievements are collected
    // and before its own delayed sign-in.
    virtual void Sync(const StringMap<Handle<Achievement>>& /*achievements*/) {}
    virtual void Reset() {}
    // The achievement is only lent for the call; a callback that outlives the call must copy what
    // it needs.
    virtual void ReportAchievement(const Achievement& achievement) = 0;
    virtual void ReportScore(const Leaderboard& leaderboard) = 0;

protected:
    /// The service has answered `Authenticate`.
    virtual void SetAuthenticated(bool success);

private:
    bool isAuthenticated_ = false;
};

class GooglePlayService final : public AchievementServicePlatform {
public:
    RuntimePlatform TargetPlatform() const override { return RuntimePlatform::Android; }
    void Authenticate() override;
    void ReportAchievement(const Achievement& achievement) override;
    void ReportScore(const Leaderboard& leaderboard) override;

private:
    // Adds a log line to the inherited handling, which must still run to store the result and
    // raise the event.
    void SetAuthenticated(bool success) override;

    // Set by the first `Authenticate` and kept from then on, whatever the service answers.
    bool activated_ = false;
};

/// Reports nothing from the editor.
class GameCenterService final : public AchievementServicePlatform {
public:
    RuntimePlatform TargetPlatform() const override { return RuntimePlatform::IPhonePlayer; }
    void ReportAchievement(const Achievement& achievement) override;
    void ReportScore(const Leaderboard& leaderboard) override;
};

/// Signs in and reports nothing.
class DefaultGameService final : public AchievementServicePlatform {
public:
    RuntimePlatform TargetPlatform() const override { return RuntimePlatform::WindowsPlayer; }
    void ReportAchievement(const Achievement&) override {}
    void ReportScore(const Leaderboard&) override {}
};

} // namespace zephyrant
