#pragma once

#include "platform/scene/Component.h"

namespace zephyrant {

/// Kills a hero who has fallen out of the level.
class FatalFall : public Component {
public:
    void OnEnable() override;
};

} // namespace zephyrant
