#pragma once

#include "platform/scene/Component.h"

namespace zephyrant {

/// Deactivates its object after a while, pause or no pause.
class DisableByTimer : public Component {
public:
    int SecondsToDisable = 120;

    static void Describe(auto& type) {
        Component::Describe(type);
        type.Field("SecondsToDisable", &DisableByTimer::SecondsToDisable).Within(TimeSpan);
    }

    void OnEnable() override { secondsLeft_ = static_cast<float>(SecondsToDisable); }
    void OnUpdate() override;

private:
    float secondsLeft_ = 0;
};

/// Plays a state of its object's animator now and then.
class BackgroundIdleAnimation : public Component {
public:
    /// The bounds of the pause, in seconds of real time.
    float MinDelay = 3;
    float MaxDelay = 15;
    std::string AnimationName = "Idle";

    static void Describe(auto& type) {
        Component::Describe(type);
        type.Field("MinDelay", &BackgroundIdleAnimation::MinDelay).Within(TimeSpan);
        type.Field("MaxDelay", &BackgroundIdleAnimation::MaxDelay).Within(TimeSpan);
        type.Field("AnimationName", &BackgroundIdleAnimation::AnimationName);
    }

    void OnStart() override;
    void OnUpdate() override;

private:
    double since_ = 0;
    float pause_ = 0;
};

/// Has its object's body drift left and right at random.
class RigidWonder : public Component {
public:
    float Speed = 1; ///< units/s at most
    /// The longest it keeps a direction, in seconds.
    float MaxDelay = 2;

    static void Describe(auto& type) {
        Component::Describe(type);
        type.Field("Speed", &RigidWonder::Speed).Within(NotNegative);
        type.Field("MaxDelay", &RigidWonder::MaxDelay).Within(TimeSpan);
    }

    void OnUpdate() override;

private:
    float direction_ = 0;
    double until_ = -1;
};

/// Keeps its object on the same side of its parent's facing, without turning with the parent.
class RotationHold : public Component {
public:
    void OnCreate() override;
    void OnUpdate() override;

private:
    float rotation_ = 0;
    /// From the parent, as if that faced right.
    Vec2 offset_{0};
};

/// Keeps its object on a target, by default the hero.
class FX_Track_Player : public Component {
public:
    Handle<SceneObject> Target;

    static void Describe(auto& type) {
        Component::Describe(type);
        type.Field("Target", &FX_Track_Player::Target);
    }

    void OnCreate() override;
    void OnUpdate() override;
};

/// Jolts the main camera.
class CameraManager : public Component {
public:
    /// Moves it by up to a unit in each frame of that time, and does not put it back.
    Routine ShakeCamera(float shakeTime);

    static void Describe(auto& type) {
        Component::Describe(type);
        type.Operation("ShakeCamera", &CameraManager::ShakeCamera);
    }
};

/// Notes about a level for whoever edits it.
class LevelDescriptor : public Component {
public:
    int Id = 0;
    std::string Title;
    std::string Description;
    std::string LevelScene;
    bool IsLocked = false;

    static void Describe(auto& type) {
        Component::Describe(type);
        type.Field("Id", &LevelDescriptor::Id);
        type.Field("Title", &LevelDescriptor::Title);
        type.Field("Description", &LevelDescriptor::Description);
        type.Field("LevelScene", &LevelDescriptor::LevelScene);
        type.Field("IsLocked", &LevelDescriptor::IsLocked);
    }
};

} // namespace zephyrant
