#pragma once

#include "ui/hud/HeroPanel.h"

namespace zephyrant {

/// The purse: every active text below it is the counter of the resource that its object is named after. It follows
/// the hero's purse, however its gold changes.
class ResourcesView : public HeroPanel {
public:
    /// Refreshes the counter of that name, in any letter case. Any resource but "Gold" counts 0.
    void SetPropertyValue(std::string_view name);
    void ResetAllProperties();

protected:
    void Bind() override;
    void Unbind() override;

private:
    void Watch(const std::shared_ptr<GameResources>& purse);

    Subscription purseWatch_;
};

} // namespace zephyrant
