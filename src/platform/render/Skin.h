#pragma once

#include "platform/render/Sprite.h"
#include "platform/scene/Component.h"

namespace zephyrant {

/// Recolours a cut-out figure: when created, swaps each sprite at and below its object for the one of the same id in
/// `Sheet`, where there is one.
class Skin : public Component {
public:
    SpriteSheet Sheet;

    static void Describe(auto& type) {
        Component::Describe(type);
        type.Field("Sheet", &Skin::Sheet);
    }

    void OnCreate() override;
};

} // namespace zephyrant
