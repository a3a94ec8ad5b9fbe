/*
 * Switches an animator on or off each frame by the hero's share of health, doing nothing until the
 * kernel has loaded and the hero is known.
 */
#include "creatures/view/HealMonitor.h"

#include "creatures/model/MyCharacterViewModel.h"
#include "platform/animation/Animator.h"
#include "platform/scene/TypeBuilder.h"

namespace zephyrant {

ZEPHYRANT_COMPONENT(HealMonitor);

namespace {

constexpr double LowHealthShare = 0.3;

} // namespace

void HealMonitor::OnCreate() {
    animator_ = RequireComponent<Animator>();
}

void HealMonitor::KernelLoaded() {
    hero_ = &MyCharacterViewModel::Instance();
}

void HealMonitor::OnUpdate() {
    if (!hero_)
        return;
    const auto most = static_cast<float>(hero_->Stats().MaxHealth());
    // With a maximum of 200, 59 switches it on and 60 does not. A maximum of 0 is tested first,
    // which avoids the division.
    animator_->SetEnabled(most > 0 && static_cast<float>(hero_->Health()) / most < LowHealthShare);
}

} // namespace zephyrant
