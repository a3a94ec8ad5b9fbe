/*
 * Ties a dropdown to the game's language: enabling the component shows the language in use, and a
 * choice in the dropdown is passed on to Localization.
 */
#include "ui/menu/view/LanguagesDropdownList.h"

#include "kits/localization/Localization.h"
#include "platform/scene/TypeBuilder.h"
#include "platform/scene/World.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Toggle.h"

namespace zephyrant {

ZEPHYRANT_COMPONENT(LanguagesDropdownList);

void LanguagesDropdownList::OnEnable() {
    const auto current = std::ranges::find(Languages, Service<Localization>().CurrentLanguage());
    // Set silently, so that showing the current language is not taken for a choice. An index of -1
    // stands for a language that is not in the list.
    RequireComponent<Dropdown>().SetValueSilently(
        current == Languages.end() ? -1 : static_cast<int>(current - Languages.begin()));
}

void LanguagesDropdownList::OnValueChanged(int index) {
    Localization& localization = Service<Localization>();
    // The checked access throws for an index outside the list, -1 included, before the unchecked
    // one below is reached.
    if (Languages.at(index) != localization.CurrentLanguage())
        localization.SetCurrentLanguage(Languages[index]);
}

void LanguagesDropdownList::SetNavigation() {
    if (const SceneObject* item = Service<World>().FindWithTag("LanguageSelectItem"))
        RequireComponent<Dropdown>().SelectOnRight = item->GetComponent<Toggle>();
}

} // namespace zephyrant
