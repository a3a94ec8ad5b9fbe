#include "platform/ui/Navigator.h"

#include "platform/input/Input.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/UiSystem.h"
#include "platform/ui/UiTree.h"

namespace zephyrant {

namespace {

constexpr int SettleFrames = 2;
/// What the count of settling frames stays at once a panel has had its first settled frame, the one in which it may
/// take the selection from outside it.
constexpr int Settled = -1;
/// Real seconds before a held direction repeats, and between repeats.
constexpr double RepeatDelay = 0.4;
constexpr double RepeatPeriod = 0.11;
/// How much more a gap to the side counts than one straight ahead.
constexpr float SidewaysCost = 3;

Vec2 HeldDirection(const Input& input) {
    // The walking keys are silenced in menus, so "Left" and its like come from scripts only.
    const auto held = [&](std::string_view menu, std::string_view walk) {
        return input.GetButton(menu) || input.GetButton(walk) ? 1.0f : 0.0f;
    };
    const float y = held("UIUp", "Up") - held("UIDown", "Down");
    return {y == 0 ? held("UIRight", "Right") - held("UILeft", "Left") : 0, y};
}

/// How far the target lies in that direction; nothing unless it lies that way.
std::optional<float> TravelCost(const Rect& from, const Rect& to, Vec2 direction) {
    const int along = direction.x != 0 ? 0 : 1;
    const int across = 1 - along;
    const Vec2 offset = to.Center() - from.Center();
    const Vec2 gap = glm::abs(offset) - (from.Size() + to.Size()) / 2.0f;
    const float overlapAllowed = std::min(from.Size()[along], to.Size()[along]) / 2;
    if (glm::dot(offset, direction) <= 0 || gap[along] < -overlapAllowed)
        return std::nullopt;
    return std::max(gap[along], 0.0f) + SidewaysCost * std::max(gap[across], 0.0f) + std::abs(offset[across]) / 10;
}

} // namespace

void Navigator::Update(FocusScope* scope, Input& input) {
    showsFocus_ = false;
    if (scope_ != scope) {
        scope_ = scope;
        settlingFrames_ = SettleFrames;
    }
    if (!scope) {
        menuMode_.Dispose();
        return;
    }
    if (!menuMode_)
        menuMode_ = input.Enter(InputMode::Menu);
    if (scope->OnCancel.HasSubscribers() && input.GetButtonDown("UICancel")) {
        input.Consume("UICancel");
        input.Consume("UIMenuPause");
        scope->OnCancel.Raise();
        return;
    }

    const Vec2 move = ReadMove(input);
    if (settlingFrames_ > 0 && --settlingFrames_ > 0)
        return;
    const bool isNewPanel = std::exchange(settlingFrames_, Settled) == 0;
    const SceneObject* selected = ui_.Selected();
    if (!selected || !Reaches(*selected) || (isNewPanel && !selected->IsWithin(scope->Object())))
        TakeFocus();
    Selectable* control =
        ui_.Selected() && Reaches(*ui_.Selected()) ? ui_.Selected()->GetComponent<Selectable>() : nullptr;
    if (!control)
        return;

    const DeviceKind device = input.Devices().LastUsed();
    showsFocus_ = device == DeviceKind::Keyboard || device == DeviceKind::Gamepad;
    if (control->Object().IsWithin(scope->Object()))
        scope->LastSelected = control;
    if (input.GetButtonDown("UISubmit"))
        ui_.Activate(*control);
    else if (move != Vec2(0))
        Move(*control, move);
}

bool Navigator::Reaches(const SceneObject& object) const {
    if (!object.IsActiveInHierarchy())
        return false;
    if (object.IsWithin(scope_->Object()))
        return true;
    const FocusScope* other = object.GetComponentInParent<FocusScope>();
    return scope_->Role == FocusRole::Panel && other && other->Role == FocusRole::Shared;
}

bool Navigator::IsCandidate(const Selectable* control) const {
    return control && control->Navigable && control->IsUsable() && Reaches(control->Object());
}

void Navigator::TakeFocus() {
    std::vector<Selectable*> choices = scope_->Object().GetComponentsInChildren<Selectable>();
    // A window's own controls, such as its close button, come first in the tree but are wanted last.
    std::stable_partition(choices.begin(), choices.end(),
                          [](const Selectable* control) { return !control->IsLastResort; });
    choices.insert(choices.begin(), {scope_->LastSelected.Get(), scope_->First.Get()});
    const auto choice =
        std::ranges::find_if(choices, [this](const Selectable* control) { return IsCandidate(control); });
    if (choice != choices.end())
        (*choice)->Select();
}

Vec2 Navigator::ReadMove(const Input& input) {
    const Vec2 direction = HeldDirection(input);
    const double now = GameClock().RealTime();
    if (std::exchange(heldDirection_, direction) != direction)
        nextRepeat_ = now + RepeatDelay;
    else if (HasReached(now, nextRepeat_))
        nextRepeat_ = now + RepeatPeriod;
    else
        return Vec2(0);
    return direction;
}

void Navigator::Move(Selectable& from, Vec2 direction) {
    if (from.IsUsable() && from.OnMove(direction))
        return;
    const Handle<Selectable>& chosen = direction.x < 0   ? from.SelectOnLeft
                                       : direction.x > 0 ? from.SelectOnRight
                                       : direction.y > 0 ? from.SelectOnUp
                                                         : from.SelectOnDown;
    if (Selectable* target = IsCandidate(chosen.Get()) ? chosen.Get() : Nearest(from, direction)) {
        target->Select();
        ui_.Navigated.Raise();
    }
}

Selectable* Navigator::Nearest(const Selectable& from, Vec2 direction) const {
    const Rect start = PlaceOf(from.Object()).Bounds();
    const ScrollView* ownList = from.Object().GetComponentInParent<ScrollView>();
    Selectable* best = nullptr;
    std::pair<bool, float> bestRank;
    const UiTree tree = ui_.Tree();
    for (const UiNode& node : tree.Nodes()) {
        Selectable* control = node.Object->GetComponent<Selectable>();
        if (control == &from || !IsCandidate(control))
            continue;
        // A scrolled list is walked to its end before it is left, and entered only where it shows.
        const bool isInOwnList = ownList && node.Object->IsWithin(ownList->Object());
        const auto cost = TravelCost(start, node.Place.Bounds(), direction);
        if (!cost || !(isInOwnList || node.Clip.Overlaps(node.Place.Bounds())))
            continue;
        if (const std::pair rank(!isInOwnList, *cost); !best || rank < bestRank) {
            best = control;
            bestRank = rank;
        }
    }
    return best;
}

} // namespace zephyrant
