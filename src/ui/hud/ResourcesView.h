#pragma once

#include "ui/hud/HeroPanel.h"

namespace zephyrant {

/// The purse: every active text below it is the counter of the resource that its object is named after.
class ResourcesView : public HeroPanel {
public:
    /// Refreshes the counter of that name, in any letter case. Any resource but "Gold" counts 0.
    void SetPropertyValue(std::string_view name);
    void ResetAllProperties();

    /// Loading and a new game change the gold unannounced, while the HUD is hidden.
    void OnEnable() override;

protected:
    void Bind() override;
};

} // namespace zephyrant
