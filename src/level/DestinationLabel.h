#pragma once

#include "platform/scene/Component.h"

namespace zephyrant {

/// Has the WorldText on its object name the place that the SceneChanger above it leads to.
class DestinationLabel : public Component {
public:
    void OnEnable() override;

private:
    void Refresh() const;
};

} // namespace zephyrant
