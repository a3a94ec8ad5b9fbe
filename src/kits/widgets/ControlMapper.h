#pragma once

#include "platform/input/InputMap.h"
#include "platform/scene/Component.h"
#include "platform/scene/Template.h"

namespace zephyrant {

class Text;

/// The screen on which the player remaps the controls; see the template Ui/Controls. It is open while its object is
/// active.
class ControlMapper : public Component {
public:
    /// Gets a copy of Row for each action that can be remapped. A row has a "Name" and a button for each BindingSlot.
    Handle<SceneObject> Rows;
    Template Row;
    /// Active, over everything else, while a key is awaited.
    Handle<SceneObject> Prompt;
    Handle<Text> PromptText;

    static void Describe(auto& type) {
        Component::Describe(type);
        type.Field("Rows", &ControlMapper::Rows);
        type.Field("Row", &ControlMapper::Row);
        type.Field("Prompt", &ControlMapper::Prompt);
        type.Field("PromptText", &ControlMapper::PromptText);
        type.Operation("Open", &ControlMapper::Open);
        type.Operation("Close", &ControlMapper::Close);
        type.Operation("RestoreDefaults", &ControlMapper::RestoreDefaults);
    }

    /// The first one in the open scenes that would be seen if it opened, or null.
    static ControlMapper* Find();

    bool IsOpen() const { return Object().IsActive(); }
    void Open() { Object().SetActive(true); }
    /// Keeps the player's changes.
    void Close() { Object().SetActive(false); }
    void RestoreDefaults();

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void AddRow(const std::string& action);
    void ShowBindings() const;
    Routine Capture(std::string action, BindingSlot slot);
    void EndCapture();

    Subscription capturing_;
};

} // namespace zephyrant
