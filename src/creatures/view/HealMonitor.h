#pragma once

#include "kits/mvvm/KernelComponent.h"

namespace zephyrant {

class Animator;
class MyCharacterViewModel;

/// Runs the animator on its object, as a warning, while the hero is low on health.
class HealMonitor : public KernelComponent {
public:
    void OnCreate() override;
    void KernelLoaded() override;
    void OnUpdate() override;

private:
    Handle<Animator> animator_;
    const MyCharacterViewModel* hero_ = nullptr;
};

} // namespace zephyrant
