/*
 * Looks up each part's id in `Sheet` once, at creation, so a sprite assigned later stays as it is.
 */
#include "platform/render/Skin.h"

#include "platform/render/SpriteRenderer.h"
#include "platform/scene/TypeBuilder.h"

namespace zephyrant {

ZEPHYRANT_COMPONENT(Skin);

void Skin::OnCreate() {
    for (SpriteRenderer* part : Object().GetComponentsInChildren<SpriteRenderer>(true))
        if (const Sprite replacement = Sheet.Find(part->Sprite.Id()))
            part->Sprite = replacement;
}

} // namespace zephyrant
