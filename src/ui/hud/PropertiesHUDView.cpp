/*
 * Pairs each stat of the view model with the child row of the same name and writes its value there
 * as text whenever it changes. The labels do not come from the model: they are looked up by row
 * name each time the view is enabled.
 */
#include "ui/hud/PropertiesHUDView.h"

#include "core/model/ScriptLocalization.h"
#include "platform/scene/TypeBuilder.h"
#include "platform/ui/Text.h"
#include "ui/hud/HudWidgets.h"
#include "ui/hud/InventoryKeyValue.h"

namespace zephyrant {

ZEPHYRANT_COMPONENT(PropertiesHUDView);

namespace {

std::string FormatStat(int value) {
    return std::to_string(value);
}

// Takes a fraction and rounds to whole percent: 0.256 becomes 25.6 and shows as "26 %".
std::string FormatStat(float share) {
    return fmt::format("{} %", std::lround(share * 100));
}

} // namespace

void PropertiesHUDView::Bind() {
    ForEachField<CreaturePropertiesViewModel>([this](std::string_view name, auto stat) {
        // A stat without a row is passed over, so the rows in the scene decide what is listed.
        if (const SceneObject* row = Object().Find(name)) {
            const Handle<Text> text = row->RequireComponent<InventoryKeyValue>().Value;
            // The generic lambda lets the stat's own type pick the FormatStat overload.
            BindProperty(name, Model().*stat, [text](auto value) { SetText(*text, FormatStat(value)); });
        }
    });
}

void PropertiesHUDView::UpdateNames() const {
    for (const InventoryKeyValue* row : Object().GetComponentsInChildren<InventoryKeyValue>())
        SetText(*row->Key, ScriptLocalization::Get("Items/" + row->Object().Name()));
}

void PropertiesHUDView::SetText(Text& text, std::string value) {
    text.SetText(std::move(value));
}

void PropertiesHUDView::ApplySizes() const {
    const std::vector<Text*> texts = Object().GetComponentsInChildren<Text>();
    ConsistantTextSize::ApplySizes({texts.begin(), texts.end()});
}

} // namespace zephyrant
