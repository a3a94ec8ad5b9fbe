#pragma once

#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace zephyrant {

class AbstractItemViewModel;

/// The part of an inventory screen that describes the picked item.
class ItemDetails : public Component {
public:
    Handle<Text> Header;
    Handle<Text> Properties;
    Handle<Image> Picture;
    /// Shown while there is no item.
    Handle<SceneObject> Instructions;

    static void Describe(auto& type) {
        Component::Describe(type);
        type.Field("Header", &ItemDetails::Header);
        type.Field("Properties", &ItemDetails::Properties);
        type.Field("Picture", &ItemDetails::Picture);
        type.Field("Instructions", &ItemDetails::Instructions);
    }

    void Show(const AbstractItemViewModel& item, int price);
    void Clear();
};

} // namespace zephyrant
