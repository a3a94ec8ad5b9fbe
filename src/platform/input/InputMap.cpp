/*
 * Builds the table of actions, axes and controller tags from a data tree, and lets the player's
 * choice of keys change it. Other code refers to an action by its position in the action list,
 * which IndexOf finds from the name. Bind and LoadBindings both write the slots first and then let
 * IsSound judge the whole map, going back to a copy or to the defaults if it refuses. ShownKey
 * serves that check as well as the display, so an action counts as reachable when there is a key
 * to show for it.
 */
#include "platform/input/InputMap.h"

#include "platform/base/DataNode.h"
#include "platform/base/Log.h"

namespace zephyrant {

namespace {

bool Holds(const std::vector<Key>& keys, Key key) {
    return std::ranges::find(keys, key) != keys.end();
}

ActionBinding ReadAction(const DataNode& node) {
    node.AllowOnly({"name", "mode", "key", "alternate", "pad", "fixed"});
    // The same three keys become both the current and the default slots, in the order of
    // BindingSlot. An action that names none of them has all-None defaults, which is what marks it
    // as not remappable.
    const std::array slots{node.Get("key", Key::None), node.Get("alternate", Key::None), node.Get("pad", Key::None)};
    return {node.Get("name"), node.Get("mode", InputMode::Play), slots, slots, node.Get("fixed", std::vector<Key>())};
}

} // namespace

InputMap::InputMap(const DataNode& root) : reserved_(root.Get("reserved", std::vector<Key>())) {
    // Axes keep positions instead of names. Nodes are read in order, so both actions must stand
    // before the axis that joins them.
    const auto half = [this](const DataNode& axis, std::string_view attribute) {
        const auto index = IndexOf(axis.Get(attribute));
        if (!index)
            axis.Fail(fmt::format("no action \"{}\" stands before this axis", axis.Get(attribute)));
        return *index;
    };
    for (const DataNode& node : root.Children) {
        if (node.Name == "Axis") {
            axes_.push_back({node.Get("name"), half(node, "negative"), half(node, "positive")});
        } else if (node.Name == "Controller") {
            controllerTags_.push_back(node.Get("tag"));
        } else {
            node.RequireName("Action");
            // The size before the push is the position that the new action will get.
            indexByName_[node.Get("name")] = actions_.size();
            actions_.push_back(ReadAction(node));
        }
    }
}

std::optional<std::size_t> InputMap::IndexOf(std::string_view action) const {
    const auto found = indexByName_.find(action);
    return found == indexByName_.end() ? std::nullopt : std::optional(found->second);
}

Key InputMap::ShownKey(std::string_view action, bool onGamepad) const {
    const auto index = IndexOf(action);
    if (!index)
        return Key::None;
    const ActionBinding& binding = actions_[*index];
    // Slots come before fixed keys, so a key the player chose is shown in preference to a built-in
    // one. With the slots Space, None, PadA, the keyboard shows Space and the gamepad PadA.
    std::vector<Key> keys(binding.Slots.begin(), binding.Slots.end());
    keys.insert(keys.end(), binding.FixedKeys.begin(), binding.FixedKeys.end());
    const auto found =
        std::ranges::find_if(keys, [&](Key key) { return key != Key::None && IsPadKey(key) == onGamepad; });
    return found == keys.end() ? Key::None : *found;
}

bool InputMap::Bind(std::string_view action, BindingSlot slot, Key key) {
    const auto index = IndexOf(action);
    // None is refused here, so a slot can become empty only through a swap.
    if (!index || key == Key::None || !actions_[*index].IsRemappable())
        return false;
    // The swap can touch other actions too, so undoing it takes a copy of them all.
    const std::vector<ActionBinding> before = actions_;
    Key& target = actions_[*index].Slots[static_cast<std::size_t>(slot)];
    const Key old = target;
    // This action is searched as well. With Primary=Space and Alternate=Enter, binding Enter to
    // Primary first turns Alternate into Space.
    for (ActionBinding& other : actions_)
        std::ranges::replace(other.Slots, key, old);
    // Must follow the loop, which would otherwise turn the new key straight back into the old one.
    target = key;
    // The old key may have landed in a slot that cannot take it, or an empty one may have cost
    // another action its last key, so more than this slot needs checking.
    if (IsSound())
        return true;
    actions_ = before;
    return false;
}

void InputMap::RestoreDefaults() {
    for (ActionBinding& action : actions_)
        action.Slots = action.DefaultSlots;
}

bool InputMap::Allows(const ActionBinding& action, BindingSlot slot, Key key) const {
    // An empty slot is fine in itself; IsSound decides whether the action has enough keys left.
    if (key == Key::None)
        return true;
    if (IsPadKey(key) != (slot == BindingSlot::Gamepad) || Holds(reserved_, key))
        return false;
    // An action that lasts beyond Play would answer together with the fixed keys in a menu, so it
    // may not share one. A Play action may, since it is silent there.
    return action.LastMode == InputMode::Play ||
           std::ranges::none_of(actions_, [key](const ActionBinding& other) { return Holds(other.FixedKeys, key); });
}

bool InputMap::IsSound() const {
    for (const ActionBinding& action : actions_) {
        if (!action.IsRemappable())
            continue;
        // A gamepad key is demanded only of play actions that have one by default; a keyboard key
        // is demanded of every remappable action.
        const bool needsPad = action.LastMode == InputMode::Play && action.DefaultSlots.back() != Key::None;
        if (ShownKey(action.Name, false) == Key::None || (needsPad && ShownKey(action.Name, true) == Key::None))
            return false;
        for (const BindingSlot slot : EnumValues<BindingSlot>())
            if (!Allows(action, slot, action.In(slot)))
                return false;
    }
    return true;
}

std::string InputMap::SaveBindings() const {
    std::string text;
    for (const ActionBinding& action : actions_)
        if (action.IsRemappable())
            text += fmt::format("{}={},{},{};", action.Name, KeyName(action.Slots[0]), KeyName(action.Slots[1]),
                                KeyName(action.Slots[2]));
    return text;
}

void InputMap::LoadBindings(std::string_view text) {
    // Actions that the text does not mention keep their defaults.
    RestoreDefaults();
    // Reading stops at the first bad entry, with the earlier ones already applied; the second
    // restore below clears them away.
    if (std::ranges::all_of(Split(text, ";"), [this](std::string_view entry) { return ReadSlots(entry); }) && IsSound())
        return;
    Log::Warning("The saved key bindings are unusable; using the defaults");
    RestoreDefaults();
}

bool InputMap::ReadSlots(std::string_view entry) {
    const std::vector<std::string_view> words = Split(entry, "=,");
    const auto index = words.empty() ? std::nullopt : IndexOf(words[0]);
    if (!index || !actions_[*index].IsRemappable())
        return false;
    auto& slots = actions_[*index].Slots;
    // One word for the name and one for each slot: "Jump=Space,None,PadA" gives four. An empty
    // slot has to be written as None.
    if (words.size() != slots.size() + 1)
        return false;
    for (std::size_t i = 0; i < slots.size(); ++i) {
        const auto key = FindKey(words[i + 1]);
        if (!key)
            return false;
        slots[i] = *key;
    }
    return true;
}

} // namespace zephyrant
