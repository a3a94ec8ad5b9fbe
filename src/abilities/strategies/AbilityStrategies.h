#pragma once

#include "abilities/strategies/AbilityStrategy.h"
#include "platform/base/Strings.h"

namespace zephyrant {

/// Connects the hero's ability slots and passive abilities to the strategies that perform them.
class AbilityStrategies {
public:
    /// Gathers the attachments on and below `root` by their objects' names. Throws when two share a name.
    explicit AbilityStrategies(SceneObject& root);

    /// The bindings are the view's, and end with it.
    void Bind(View& view, MyCharacterViewModel& hero);
    /// The strategies are not told.
    void Unbind() { slots_ = {}; }

private:
    struct Slot {
        /// Empty once the strategy is destroyed, which a console command can do at any time.
        Handle<ViewAttachment> Strategy;
        Subscription Uses;
    };

    /// Throws when the ability has none, also when it has been destroyed.
    const Handle<ViewAttachment>& EntryOf(const CreatureAbilityViewModel& ability) const;
    IAbilityStrategy& StrategyOf(const CreatureAbilityViewModel& ability) const;
    void Fill(Slot& slot, const AbilityPtr& ability, View& view, MyCharacterViewModel& hero) const;

    StringMap<Handle<ViewAttachment>> table_;
    std::array<Slot, AbstractCreatureViewModel::AbilitySlotCount> slots_;
};

} // namespace zephyrant
