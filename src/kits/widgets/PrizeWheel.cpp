/*
 * Draws a field by weight first, then turns the disc so that it comes to rest there. Spin starts
 * TurnTo, which raises Ticked on the way, Stopped at rest, and the field's Rewarded after a pause.
 */
#include "kits/widgets/PrizeWheel.h"

#include "platform/scene/TypeBuilder.h"
#include "platform/ui/Selectable.h"

namespace zephyrant {

ZEPHYRANT_COMPONENT(PrizeReward);
ZEPHYRANT_COMPONENT(PrizeWheel);

namespace {

constexpr float FullTurn = 360;
constexpr float TurnsPerSpin = 4;

} // namespace

std::vector<PrizeReward*> PrizeWheel::Rewards() const {
    return Disc->GetComponentsInChildren<PrizeReward>(true);
}

void PrizeWheel::Spin() {
    if (PrizeReward* reward = isSpinning_ || !IsActiveAndEnabled() ? nullptr : DrawReward())
        StartRoutine(TurnTo(reward));
}

PrizeReward* PrizeWheel::DrawReward() const {
    std::vector<PrizeReward*> rewards = Rewards();
    // Removed first, so that the fallback to the last field below can't pick one of no weight.
    std::erase_if(rewards, [](const PrizeReward* reward) { return reward->Probability <= 0; });
    float total = 0;
    for (const PrizeReward* reward : rewards)
        total += reward->Probability;
    float draw = GameRandom().Range(0.0f, total);
    // With weights 1 and 3, a draw of 2.5 falls to 1.5 and then to -1.5, which picks the second.
    for (PrizeReward* reward : rewards)
        if ((draw -= reward->Probability) < 0 || reward == rewards.back())
            return reward;
    return nullptr;
}

Routine PrizeWheel::TurnTo(Handle<PrizeReward> reward) {
    SetSpinning(true);
    const float fieldAngle = FullTurn / static_cast<float>(Rewards().size());
    const float from = std::fmod(Disc->LocalRotation(), FullTurn);
    // The extra turn covers a start close to -360: from -359 to a field at 0 it ends at -1800,
    // still over four turns.
    const float to = -reward->Object().LocalRotation() - (TurnsPerSpin + 1) * FullTurn;
    float lastField = std::round(from / fieldAngle);
    for (float progress = 0; progress < 1;) {
        co_await NextFrame();
        progress = Clamp01(progress + GameClock().UnscaledDelta() / SpinSeconds);
        // Slows towards the end: halfway through the time, only an eighth of the way is left.
        const float angle = Lerp(to, from, std::pow(1 - progress, 3.0f));
        Disc->SetLocalRotation(angle);
        if (const float field = std::round(angle / fieldAngle); std::exchange(lastField, field) != field)
            Ticked.Raise();
    }
    Stopped.Raise();
    co_await WaitRealSeconds(RestSeconds);
    // Freed before the payout, so a Rewarded handler may spin again.
    SetSpinning(false);
    reward->Rewarded.Raise();
}

void PrizeWheel::SetSpinning(bool isSpinning) {
    isSpinning_ = isSpinning;
    if (SpinButton)
        SpinButton->Interactable = !isSpinning;
}

} // namespace zephyrant
