/*
 * Decides whether a state may be left for another. The constructor resolves the target's name to
 * an index and creates the conditions. Arm must run on each entry to a state, as it fixes the
 * delay and the chance for that visit; Holds then tests them each frame along with the live
 * switches and conditions.
 */
#include "kits/behaviour/Transition.h"

namespace zephyrant {

Transition::Transition(const DataNode& element, std::span<const std::string> stateNames, StateMachine& machine) {
    element.RequireName("Goto");
    NodeReader reader(element, machine);
    const std::string state = reader.Require<std::string>("state").Get();
    // With states Idle and Chase, "Chase" gives 1; an unknown name gives 2, the size, which is
    // refused below.
    target_ = static_cast<std::size_t>(std::ranges::find(stateNames, state) - stateNames.begin());
    if (target_ == stateNames.size())
        element.Fail(fmt::format("there is no state {}", state));
    after_ = reader.Read<float>("after", TimeSpan);
    chance_ = reader.Read<float>("chance", Fraction);
    if_ = reader.Read<bool>("if", "true");
    unless_ = reader.Read<bool>("unless");
    waitsForActions_ = reader.Flag("finished");
    reader.Finish();
    for (const DataNode& child : element.Children)
        conditions_.push_back(CreateNode<BehaviourCondition>(child, machine));
}

void Transition::Arm() {
    // Drawn once per visit, because a range such as "1..3" yields a new number on every Get.
    delay_ = after_.Get();
    isLucky_ = chance_.IsNone() || GameRandom().Chance(chance_.Get());
    for (const auto& condition : conditions_)
        if (condition->IsEnabled())
            condition->OnEnter();
}

bool Transition::Holds(float secondsInState, bool actionsFinished) {
    // The cheap tests come first, so conditions are not asked before the delay is over.
    if (!isLucky_ || !HasReached(secondsInState, delay_) || (waitsForActions_ && !actionsFinished))
        return false;
    return if_.Get() && !unless_.Get() &&
           std::ranges::all_of(conditions_, [](const auto& test) { return !test->IsEnabled() || test->Test(); });
}

} // namespace zephyrant
