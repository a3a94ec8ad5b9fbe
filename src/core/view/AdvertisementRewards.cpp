/*
 * Offers the player a prize wheel and an advice notification, each after a short delay on a
 * detached timer, so both calls return before anything shows.
 */
#include "core/view/AdvertisementRewards.h"

#include "core/model/HudObjects.h"
#include "core/model/ScriptLocalization.h"
#include "creatures/model/MyCharacterViewModel.h"
#include "items/model/ItemControllers.h"
#include "kits/reactive/Timers.h"
#include "kits/widgets/PrizeWheel.h"
#include "platform/ui/Text.h"

namespace zephyrant {

namespace {

constexpr double WheelDelay = 0.25;
constexpr double AdviceDelay = 1;
/// The first field's gold for each level of the hero; the second pays twice that, and so on.
constexpr int GoldStep = 5;

void SetUpWheel() {
    const Handle<PrizeWheel> wheel = HudObjects::Find<PrizeWheel>("PrizeWheel");
    if (!wheel)
        return;
    int bonus = 0;
    for (PrizeReward* reward : wheel->Rewards()) {
        // A running sum: at level 3 the fields pay 15, 30, 45 and so on.
        bonus += GoldStep * MyCharacterViewModel::Instance().Level();
        if (auto* label = reward->Content->GetComponentInChildren<Text>(true))
            label->Value = fmt::format("$ {}", bonus);
        // Captures bonus by value, so each field keeps its own amount while the sum goes on
        // growing.
        const auto pay = [wheel, bonus] {
            MyCharacterViewModel::Instance().PickupItem.Execute(
                GameResourceController::CreateResource(GameResourceType::Gold, bonus));
            wheel->Object().SetActive(false);
        };
        // Drops the handlers of an earlier showing, or one win would pay once for each time the
        // wheel was set up.
        reward->Rewarded.Clear();
        reward->Rewarded.Subscribe(pay).Detach();
    }
    // Comes last, so that the amounts are in place when the wheel appears.
    wheel->Object().SetActive(true);
}

} // namespace

void AdvertisementRewards::ShowPrizeWheel() {
    Timers::After(WheelDelay, SetUpWheel).Detach();
}

void AdvertisementRewards::AdviceAd() {
    const auto advise = [] {
        MyCharacterViewModel::Instance().ShowNotification.Execute(ScriptLocalization::Get("Other/AdvertisementAdvice"));
    };
    Timers::After(AdviceDelay, advise).Detach();
}

} // namespace zephyrant
