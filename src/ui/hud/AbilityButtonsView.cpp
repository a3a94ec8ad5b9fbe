/*
 * Keeps four buttons in step with the hero's ability slots. A change of slot sets the button's
 * state, picture and readiness watch through `ChangeButton`, while `SetProgress` recolours each
 * picture on every update as long as a model is bound.
 */
#include "ui/hud/AbilityButtonsView.h"

#include "platform/scene/TypeBuilder.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

namespace zephyrant {

ZEPHYRANT_COMPONENT(AbilityButtonsView);

namespace {

constexpr Color SwitchedOffColor{0.5f, 0.5f, 0.5f, 1};

} // namespace

void AbilityButtonsView::OnCreate() {
    // Taken from the first picture before any fading alters it, and used as the full colour of all
    // four.
    solidColor_ = Ability1->Color;
}

void AbilityButtonsView::Bind() {
    for (int slot = 1; slot <= SlotCount; ++slot)
        BindProperty(fmt::format("Ability{}", slot), Model().AbilitySlot(slot),
                     [this, slot](const AbilityPtr& ability) { ChangeButton(slot, ability); });
}

void AbilityButtonsView::OnUpdate() {
    if (IsBound())
        for (int slot = 1; slot <= SlotCount; ++slot)
            SetProgress(slot);
}

Image& AbilityButtonsView::PictureOf(int slot) const {
    // Maps slots 1 to 4 to indices 0 to 3; `at` throws for any other slot.
    return **std::array{&Ability1, &Ability2, &Ability3, &Ability4}.at(slot - 1);
}

void AbilityButtonsView::ChangeButton(int slot, const AbilityPtr& ability) {
    Image& picture = PictureOf(slot);
    const Handle<Button> button = picture.Object().Parent()->RequireComponent<Button>();
    const bool isUsable = ability && !ability->Descriptor().IsPassive;
    button->Interactable = isUsable && ability->IsEnabled();
    // Assigning replaces the slot's former watch, so the previous ability can no longer switch
    // this button. Empty slots and passive abilities get an empty subscription and stay
    // unclickable.
    readiness_.at(slot - 1) =
        isUsable ? ability->IsEnabled.Subscribe([button](bool isReady) { button->Interactable = isReady; })
                 : Subscription();
    // Without a new sprite the old one stays; for an empty slot `SetProgress` then makes it fully
    // transparent.
    if (const Sprite sprite = ability ? Menu->ButtonPicture(ability->Descriptor().Name) : Sprite())
        picture.Sprite = sprite;
    SetProgress(slot);
}

void AbilityButtonsView::SetProgress(int slot) {
    const AbilityPtr& ability = Model().AbilitySlot(slot)();
    Color& color = PictureOf(slot).Color;
    if (!ability) {
        color = solidColor_.WithAlpha(0);
    } else if (!Model().IsAbilitiesEnabled()) {
        color = SwitchedOffColor;
    } else {
        const std::chrono::duration<float> sinceUse = GameClock().WallTime() - ability->LastExecuteTime();
        const float reloadTime = ability->Descriptor().ReloadTime;
        // With a reload time of 4 seconds, a picture is at a quarter of its opacity 1 second after
        // use. A reload time of 0 skips the division and shows the full colour.
        color = Lerp(solidColor_.WithAlpha(0), solidColor_, reloadTime > 0 ? sinceUse.count() / reloadTime : 1);
    }
}

} // namespace zephyrant
