#pragma once

#include "platform/input/Key.h"

namespace zephyrant {

struct DataNode;

/// What the keys are being used for. Each mode silences more actions than the one before it.
enum class InputMode {
    Play,
    Menu,
    /// A text is being typed.
    Text,
    /// A key is being chosen: no action answers.
    Capture,
};

/// The bindings of an action that the player may change.
enum class BindingSlot { Primary, Alternate, Gamepad };

struct ActionBinding {
    std::string Name;
    /// The last mode in which the action's keys still work.
    InputMode LastMode = InputMode::Play;
    /// By BindingSlot; all None for an action that cannot be remapped.
    std::array<Key, 3> Slots{};
    std::array<Key, 3> DefaultSlots{};
    /// Keys that always work, whatever the player chose. They are what keeps the menus usable.
    std::vector<Key> FixedKeys;

    Key In(BindingSlot slot) const { return Slots[static_cast<std::size_t>(slot)]; }
    bool IsRemappable() const { return DefaultSlots != std::array<Key, 3>{}; }
};

/// An axis runs from -1 to 1 between two actions.
struct AxisBinding {
    std::string Name;
    std::size_t Negative;
    std::size_t Positive;
};

/// Which actions exist and which keys drive them; see docs/input.md.
class InputMap {
public:
    InputMap() = default;
    explicit InputMap(const DataNode& root);

    const std::vector<ActionBinding>& Actions() const { return actions_; }
    const std::vector<AxisBinding>& Axes() const { return axes_; }
    const std::vector<std::string>& ControllerTags() const { return controllerTags_; }
    std::optional<std::size_t> IndexOf(std::string_view action) const;
    /// The key to show to the player for an action, or None.
    Key ShownKey(std::string_view action, bool onGamepad) const;

    /// Puts a key into a slot; a slot that had the key gets this slot's old one. Refuses (false) a key of the wrong
    /// device, a key that would also work the menus at the same time, and a swap that leaves an action keyless.
    bool Bind(std::string_view action, BindingSlot slot, Key key);
    void RestoreDefaults();

    /// The slots as a text, "Jump=Space,None,PadA;...".
    std::string SaveBindings() const;
    /// Takes over what SaveBindings wrote. A text that does not hold together leaves the defaults.
    void LoadBindings(std::string_view text);

private:
    bool Allows(const ActionBinding& action, BindingSlot slot, Key key) const;
    bool IsSound() const;
    bool ReadSlots(std::string_view entry);

    std::vector<ActionBinding> actions_;
    std::vector<AxisBinding> axes_;
    std::vector<std::string> controllerTags_;
    /// Keys that no slot may take.
    std::vector<Key> reserved_;
    StringMap<std::size_t> indexByName_;
};

} // namespace zephyrant
