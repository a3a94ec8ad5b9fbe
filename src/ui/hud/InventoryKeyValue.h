#pragma once

#include "platform/scene/Component.h"

namespace zephyrant {

class Text;

/// A row with a label and a value.
class InventoryKeyValue : public Component {
public:
    Handle<Text> Key, Value;

    static void Describe(auto& type) {
        Component::Describe(type);
        type.Field("Key", &InventoryKeyValue::Key);
        type.Field("Value", &InventoryKeyValue::Value);
    }
};

} // namespace zephyrant
