#pragma once

#include "platform/scene/Component.h"

namespace zephyrant {

/// Makes the dropdown on its object choose the language.
class LanguagesDropdownList : public Component {
public:
    /// In the order of the dropdown's options.
    std::vector<std::string> Languages;

    static void Describe(auto& type) {
        Component::Describe(type);
        type.Field("Languages", &LanguagesDropdownList::Languages);
        type.Operation("OnValueChanged", &LanguagesDropdownList::OnValueChanged);
        type.Operation("SetNavigation", &LanguagesDropdownList::SetNavigation);
    }

    void OnValueChanged(int index);
    /// Lets "right" lead from the dropdown to the first shown object tagged "LanguageSelectItem".
    void SetNavigation();

    void OnEnable() override;
};

} // namespace zephyrant
