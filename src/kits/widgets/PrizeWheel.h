#pragma once

#include "platform/scene/Component.h"

namespace zephyrant {

class Selectable;

/// One field of a PrizeWheel. Its object is turned so that its up points from the hub to the field.
class PrizeReward : public Component {
public:
    /// A weight against those of the other fields.
    float Probability = 1;
    /// Holds what the field shows, with a Text in or below it.
    Handle<SceneObject> Content;
    SceneEvent Rewarded;

    static void Describe(auto& type) {
        Component::Describe(type);
        type.Field("Probability", &PrizeReward::Probability).Within(NotNegative);
        type.Field("Content", &PrizeReward::Content);
        type.Field("Rewarded", &PrizeReward::Rewarded);
    }
};

/// A wheel of fortune that turns in real time and stops with the drawn field at the top.
class PrizeWheel : public Component {
public:
    /// The part that turns, with the fields below it.
    Handle<SceneObject> Disc;
    /// Off while the wheel turns.
    Handle<Selectable> SpinButton;
    float SpinSeconds = 3;
    /// How long the result is shown before it is paid.
    float RestSeconds = 1;
    /// A new field has come under the pointer.
    SceneEvent Ticked;
    SceneEvent Stopped;

    static void Describe(auto& type) {
        Component::Describe(type);
        type.Field("Disc", &PrizeWheel::Disc);
        type.Field("SpinButton", &PrizeWheel::SpinButton);
        type.Field("SpinSeconds", &PrizeWheel::SpinSeconds).Within(TimeSpan);
        type.Field("RestSeconds", &PrizeWheel::RestSeconds).Within(TimeSpan);
        type.Field("Ticked", &PrizeWheel::Ticked);
        type.Field("Stopped", &PrizeWheel::Stopped);
        type.Operation("Spin", &PrizeWheel::Spin);
    }

    /// In child order.
    std::vector<PrizeReward*> Rewards() const;
    /// Does nothing while the wheel turns. A spin cut short by hiding the wheel pays nothing and can be made again.
    void Spin();
    bool IsSpinning() const { return isSpinning_; }

    void OnDisable() override { SetSpinning(false); }

private:
    PrizeReward* DrawReward() const;
    Routine TurnTo(Handle<PrizeReward> reward);
    void SetSpinning(bool isSpinning);

    bool isSpinning_ = false;
};

} // namespace zephyrant
