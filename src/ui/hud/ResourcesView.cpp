#include "ui/hud/ResourcesView.h"

#include "platform/scene/TypeBuilder.h"
#include "platform/ui/Text.h"

namespace zephyrant {

ZEPHYRANT_COMPONENT(ResourcesView);

void ResourcesView::OnEnable() {
    if (IsBound())
        ResetAllProperties();
}

void ResourcesView::Bind() {
    BindCommand("PickupResource", Model().PickupResource,
                [this](const PickupResourceCommand& command) { SetPropertyValue(command.Argument->Name()); });
    ResetAllProperties();
}

void ResourcesView::SetPropertyValue(std::string_view name) {
    for (Text* counter : Object().GetComponentsInChildren<Text>())
        if (EqualsIgnoreCase(counter->Object().Name(), name))
            counter->Value = std::to_string(name == "Gold" ? Model().Gold() : 0);
}

void ResourcesView::ResetAllProperties() {
    for (const Text* counter : Object().GetComponentsInChildren<Text>())
        SetPropertyValue(counter->Object().Name());
}

} // namespace zephyrant
