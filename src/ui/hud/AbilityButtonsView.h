#pragma once

#include "ui/hud/HeroButtonPanel.h"

namespace zephyrant {

/// Shows the hero's ability slots on the HUD's buttons. A picture vanishes when its ability is used and fades back in
/// by the wall clock; its button follows the cooldown itself.
class AbilityButtonsView : public HeroPanel {
public:
    /// Each is a child of its slot's button.
    Handle<Image> Ability1, Ability2, Ability3, Ability4;
    /// The ability menu, whose buttons have the pictures.
    Handle<HeroButtonPanel> Menu;

    static void Describe(auto& type) {
        View::Describe(type);
        type.Field("Ability1", &AbilityButtonsView::Ability1);
        type.Field("Ability2", &AbilityButtonsView::Ability2);
        type.Field("Ability3", &AbilityButtonsView::Ability3);
        type.Field("Ability4", &AbilityButtonsView::Ability4);
        type.Field("Menu", &AbilityButtonsView::Menu);
    }

    void OnCreate() override;
    void OnUpdate() override;

protected:
    void Bind() override;
    void Unbind() override { readiness_ = {}; }

private:
    static constexpr int SlotCount = AbstractCreatureViewModel::AbilitySlotCount;

    // Slots count from 1.
    Image& PictureOf(int slot) const;
    void ChangeButton(int slot, const AbilityPtr& ability);
    void SetProgress(int slot);

    Color solidColor_;
    /// Each slot's watch on whether its ability is ready.
    std::array<Subscription, SlotCount> readiness_;
};

} // namespace zephyrant
