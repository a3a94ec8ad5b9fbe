#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Validated.h"

namespace zephyrant {

struct AnimatorController;

/// Moves the objects below it through the states of a controller; see docs/animation.md. What its controller animates
/// and calls (sounds among them) is found as soon as its fields are read, so that a fault refuses the scene.
class Animator : public Component, public IValidated {
public:
    /// Multiplies the speed of every state.
    float Speed = 1;
    /// Keeps playing while the game is paused.
    bool UnscaledTime = false;
    /// Whether an unknown state or parameter is worth a warning.
    bool LogWarnings = true;

    Animator();
    ~Animator() override;

    static void Describe(auto& type) {
        Component::Describe(type);
        type.Property("Controller", &Animator::Controller, &Animator::SetController);
        type.Field("Speed", &Animator::Speed).Within(NotNegative);
        type.Field("UnscaledTime", &Animator::UnscaledTime);
        type.Field("LogWarnings", &Animator::LogWarnings);
        type.Operation("Play", &Animator::Play);
        type.Operation("SetTrigger", &Animator::SetTrigger);
        type.Operation("SetTrue", &Animator::SetTrue);
        type.Operation("SetFalse", &Animator::SetFalse);
    }

    const std::string& Controller() const { return controllerName_; }
    /// A file of data/animations, without its ending; "" for none. Throws DataError.
    void SetController(std::string name);

    /// Starts the state from its beginning in every layer that has it; "" starts the default states.
    void Play(std::string_view state);
    /// Whether it is the current state of some layer.
    bool IsPlaying(std::string_view state) const;
    bool HasState(std::string_view state) const;

    void SetFloat(std::string_view parameter, float value);
    void SetBool(std::string_view parameter, bool value) { SetFloat(parameter, value ? 1 : 0); }
    void SetTrue(std::string_view parameter) { SetBool(parameter, true); }
    void SetFalse(std::string_view parameter) { SetBool(parameter, false); }
    void SetTrigger(std::string_view parameter) { SetBool(parameter, true); }
    /// 0 for an unknown parameter.
    float GetFloat(std::string_view parameter) const;

    void OnEnable() override;
    void OnDisable() override;
    void Validate() const override;

private:
    class Playback;

    void Advance();
    void Warn(std::string_view kind, std::string_view name) const;

    std::string controllerName_;
    /// Shared with an update under way, whose events may set another controller.
    std::shared_ptr<Playback> playback_;
};

} // namespace zephyrant
