/*
 * Spawns pooled texts that rise and vanish, and spaces out status texts that arrive together.
 * StatusTexts keeps the time of the latest text shown or planned; Add shows a new one at once if
 * that lies far enough back, and otherwise sets a timer for the next free turn.
 */
#include "creatures/view/StatusTexts.h"

#include "engine/extensions/SceneObjectExtensions.h"
#include "kits/pooling/Spawner.h"
#include "kits/reactive/Timers.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/WorldText.h"

namespace zephyrant {

namespace {

constexpr int TextOrder = 1000;
constexpr Vec2 TextVelocity{0, 1}; // units/s
constexpr double SecondsApart = 0.5;
constexpr double SecondsShown = 3;

} // namespace

void ShowFloatingText(const Template& textTemplate, Vec2 position, std::string text, Color color, double seconds) {
    SceneObject& object = SceneObjectExtensions::InstantiateInPool(textTemplate, position);
    Service<Spawner>().DespawnAfter(object, seconds);
    if (auto* label = object.GetComponentInChildren<WorldText>()) {
        label->Text = std::move(text);
        label->Color = color;
        label->Order = TextOrder;
        object.RequireComponent<RigidBody>().Velocity = TextVelocity;
    }
}

void StatusTexts::Add(std::string text, Color color) {
    const double now = GameClock().RealTime();
    if (HasReached(now, lastStatusDate_ + SecondsApart)) {
        lastStatusDate_ = now;
        Show(std::move(text), color);
        return;
    }
    // Each waiting text books the turn after the last. With one shown at 10.0, a text added at
    // 10.1 is due at 10.5 and waits 0.4 s; another at 10.2 is due at 11.0 and waits 0.8 s.
    lastStatusDate_ += SecondsApart;
    // The list gives the timer an iterator that stays valid while other entries come and go, so it
    // can remove its own entry.
    const auto timer = waiting_.emplace(waiting_.end());
    *timer = Timers::After(lastStatusDate_ - now, [this, timer, text = std::move(text), color] {
        Show(text, color);
        // Must come last, as it drops the subscription of the timer that is running.
        waiting_.erase(timer);
    });
}

void StatusTexts::Show(std::string text, Color color) const {
    ShowFloatingText(template_, origin_->Position(), std::move(text), color, SecondsShown);
}

} // namespace zephyrant
