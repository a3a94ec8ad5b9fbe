#pragma once

#include "creatures/model/CreaturePropertiesViewModel.h"
#include "kits/mvvm/View.h"

namespace zephyrant {

class Text;

/// Lists stats and keeps their values live. Each child is an InventoryKeyValue named as the stat that it shows.
class PropertiesHUDView : public ViewOf<CreaturePropertiesViewModel> {
public:
    static void Describe(auto& type) {
        View::Describe(type);
        type.Operation("UpdateNames", &PropertiesHUDView::UpdateNames);
        type.Operation("ApplySizes", &PropertiesHUDView::ApplySizes);
    }

    void UpdateNames() const;
    /// Gives every row the largest font size that suits them all.
    void ApplySizes() const;
    static void SetText(Text& text, std::string value);

    void OnEnable() override { UpdateNames(); }

protected:
    void Bind() override;
};

} // namespace zephyrant
