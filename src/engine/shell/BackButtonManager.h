#pragma once

#include "engine/host/Singleton.h"

namespace zephyrant {

/// Counts presses of the back key within windows of game time that follow one another, and acts on each press.
class BackButtonManager : public Singleton<BackButtonManager> {
public:
    /// Seconds.
    float ResetInterval = 5;
    std::function<void()> Action;

    static void Describe(auto& type) {
        Component::Describe(type);
        type.Field("ResetInterval", &BackButtonManager::ResetInterval).Within(TimeSpan);
        type.Operation("SetActionExit", &BackButtonManager::SetActionExit);
    }

    static int GetClickCount() { return Instance().backClickCount_; }
    static void SetAction(std::function<void()> action) { Instance().Action = std::move(action); }
    /// A first press warns with a toast of its own wording, and a second quits. Starts a new window.
    static void SetActionExit(std::string_view message);
    /// A first press shows the message, and a second loads the scene.
    static void SetActionLoadLevel(std::string scene, std::string message);

    void OnCreate() override { RestartWindow(); }
    void OnUpdate() override;

private:
    void RestartWindow() { windowEnd_ = GameClock().Time() + ResetInterval; }

    int backClickCount_ = 0;
    double windowEnd_ = 0;
};

} // namespace zephyrant
