#pragma once

#include "kits/mvvm/EventBus.h"
#include "platform/scene/Component.h"

namespace zephyrant {

class Camera;
class Input;

/// The base of every component that needs what the kernel sets up.
class KernelComponent : public Component {
public:
    static void Describe(auto& type) {
        Component::Describe(type);
        type.Operation("ShakeCamera", &KernelComponent::ShakeCamera);
    }

    /// An override calls this too.
    void OnStart() override;

    /// When the component starts, whether the kernel has loaded or not.
    virtual void KernelLoading() {}
    /// Once, as soon as the component has started and the kernel has loaded, even if its object is inactive by then.
    virtual void KernelLoaded() {}

    /// Null between scenes.
    static Camera* MainCamera();
    /// The amount is the shake's intensity, duration and decay at once.
    static void ShakeCamera(float amount);

    static Input& PlayerInput();
    static bool GetButton(std::string_view name);
    static bool GetButtonDown(std::string_view name);
    static bool GetButtonUp(std::string_view name);
    static float GetAxis(std::string_view name);

protected:
    template <class T>
    static void Publish(const T& event) {
        Service<EventBus>().Publish(event);
    }

    template <class T>
    static Stream<T> OnEvent() {
        return Service<EventBus>().OnEvent<T>();
    }
};

} // namespace zephyrant
