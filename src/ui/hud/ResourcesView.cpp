/*
 * Shows the hero's gold in the counters. Two things can change, the purse object and the gold in
 * it, so Bind watches the first and Watch moves a second subscription to whichever purse is
 * current.
 */
#include "ui/hud/ResourcesView.h"

#include "platform/scene/TypeBuilder.h"
#include "platform/ui/Text.h"

namespace zephyrant {

ZEPHYRANT_COMPONENT(ResourcesView);

void ResourcesView::Bind() {
    BindProperty("GameResources", Model().GameResources, &ResourcesView::Watch);
}

void ResourcesView::Unbind() {
    purseWatch_.Dispose();
}

void ResourcesView::Watch(const std::shared_ptr<GameResources>& purse) {
    // Assigning replaces the subscription to the former purse; a null purse leaves an empty one.
    purseWatch_ = purse ? purse->Gold.Subscribe([this](int) { SetPropertyValue("Gold"); }) : Subscription();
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
