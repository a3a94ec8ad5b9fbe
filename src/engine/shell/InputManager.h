#pragma once

#include "engine/host/Singleton.h"

namespace zephyrant {

/// Turns pointer presses, the arrow keys and the chosen gesture into direction events.
class InputManager : public Singleton<InputManager> {
public:
    enum class MobileInput { SWIP, TAP };

    /// They outlive the component, and subscribing does not create it.
    struct TouchEvents {
        /// Any press or direction, before the direction's own event.
        Event<> OnTouchScreen;
        Event<> OnTouchLeft;
        Event<> OnTouchRight;
        Event<> OnTouchUp;
        Event<> OnTouchDown;
    };

    bool BLOCK_INPUT = false;

    static void Describe(auto& type) {
        Component::Describe(type);
        type.Field("BLOCK_INPUT", &InputManager::BLOCK_INPUT);
        type.Field("MobileInput", &InputManager::mobileInput_);
        type.Operation("OnGameStarted", &InputManager::OnGameStarted);
        type.Operation("OnGameEnded", &InputManager::OnGameEnded);
    }

    static TouchEvents& Events() { return Service<TouchEvents>(); }
    static void SetMobileInputType(MobileInput type) { Instance().mobileInput_ = type; }

    void OnGameStarted() { BLOCK_INPUT = false; }
    void OnGameEnded() { BLOCK_INPUT = true; }
    void SwipDetection();
    void TapDetection();

    void OnCreate() override;
    void OnUpdate() override;

private:
    void Raise(const Event<>& direction) const;

    MobileInput mobileInput_ = MobileInput::TAP;
    // In screen pixels.
    Vec2 firstTouch_{0};
    float dragDistance_ = 0;
};

} // namespace zephyrant
