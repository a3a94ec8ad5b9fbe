/*
 * Calls a component's two kernel steps in order, and gives components short ways to the main
 * camera and the input, which are looked up anew at each call.
 */
#include "kits/mvvm/KernelComponent.h"

#include "kits/mvvm/Kernel.h"
#include "kits/platformer/CameraController.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"

namespace zephyrant {

void KernelComponent::OnStart() {
    KernelLoading();
    // The kernel clears its handlers after raising the event, so a component that starts later is
    // called directly instead of subscribing. Otherwise the component keeps the subscription,
    // because the handler holds a bare this.
    if (Kernel::IsLoaded())
        KernelLoaded();
    else
        Keep(Kernel::OnLoaded([this] { Guard([&] { KernelLoaded(); }); }));
}

Camera* KernelComponent::MainCamera() {
    return Camera::Main();
}

void KernelComponent::ShakeCamera(float amount) {
    if (const Camera* camera = MainCamera())
        camera->RequireComponent<CameraController>().Shake(amount, amount, amount);
}

Input& KernelComponent::PlayerInput() {
    return Service<Input>();
}

bool KernelComponent::GetButton(std::string_view name) {
    return PlayerInput().GetButton(name);
}

bool KernelComponent::GetButtonDown(std::string_view name) {
    return PlayerInput().GetButtonDown(name);
}

bool KernelComponent::GetButtonUp(std::string_view name) {
    return PlayerInput().GetButtonUp(name);
}

float KernelComponent::GetAxis(std::string_view name) {
    return PlayerInput().GetAxis(name);
}

} // namespace zephyrant
