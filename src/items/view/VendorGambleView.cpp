/*
 * Runs an offer in two steps, with customer_ as its state: null while nothing is offered, set
 * while the speech bubble is open. Use opens the offer at the first activation and gambles at the
 * next. CloseSpeech ends it after a gamble, when the customer walks too far off or when "Close" is
 * clicked.
 */
#include "items/view/VendorGambleView.h"

#include "core/model/ScriptLocalization.h"
#include "creatures/view/CharacterView.h"
#include "items/model/AbstractItemController.h"
#include "level/ActiveObject.h"
#include "platform/scene/TypeBuilder.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace zephyrant {

ZEPHYRANT_COMPONENT(VendorGambleView);

void VendorGambleView::OnCreate() {
    Keep(RequireComponent<ActiveObject>().CharacterAction.Subscribe([this](CharacterView* user) { Use(user); }));
    for (Button* button : Object().GetComponentsInChildren<Button>(true))
        if (button->Object().Name() == "Close")
            Keep(button->OnClick.Subscribe([this] { CloseSpeech(); }));
}

void VendorGambleView::OnUpdate() {
    // The null test guards the distance. At exactly MaxDistance the offer still stands.
    if (customer_ &&
        glm::distance(Object().Position(), customer_->Object().Position()) > static_cast<float>(MaxDistance))
        CloseSpeech();
}

void VendorGambleView::Use(CharacterView* character) {
    if (!character)
        return;
    if (!customer_)
        return ShowSpeech(*character);
    Gamble(*character);
    // Closes after a refusal as well, so the next use names the price again.
    CloseSpeech();
}

int VendorGambleView::PriceFor(CharacterView& character) const {
    // Multiplied as double, so that a large product does not overflow an int. 50 per level at
    // level 4 makes 200. Offer and payment each work it out, so a level gained in between changes
    // the price.
    return TruncateToInt(static_cast<double>(GoldPerLevel) * character.MyCharacter().Level());
}

void VendorGambleView::ShowSpeech(CharacterView& character) {
    customer_ = character;
    Speech->SetActive(true);
    // The text is optional: a bubble without one still opens and the offer counts.
    if (Text* line = Speech->GetComponentInChildren<Text>())
        line->Value =
            FillPlaceholders(ScriptLocalization::Get("Vendors/GamblerPrice"), {std::to_string(PriceFor(character))});
    OnOffered.Raise();
}

void VendorGambleView::CloseSpeech() {
    Speech->SetActive(false);
    customer_ = nullptr;
}

void VendorGambleView::Gamble(CharacterView& character) {
    MyCharacterViewModel& hero = character.MyCharacter();
    const int price = PriceFor(character);
    if (hero.Gold() < price) {
        hero.ShowNotification.Execute(ScriptLocalization::Get("Other/Not enough gold"));
        // The prize is made before any gold is taken. If none can be made, the hero pays nothing
        // and neither event is raised.
        OnRefused.Raise();
    } else if (const ItemPtr prize = AbstractItemController::Instance().CreateRandomItem(hero.Level(), hero.Level())) {
        hero.PickupItem.Execute(prize);
        hero.AddGold(-price);
        OnTraded.Raise();
    }
}

} // namespace zephyrant
