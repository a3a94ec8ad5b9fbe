/*
 * Small components that adjust their object or the sky at each step of the game, each behind a
 * flag of its own.
 */
#include "engine/visuals/VisualComponents.h"

#include "platform/render/Skybox.h"
#include "platform/scene/TypeBuilder.h"

namespace zephyrant {

ZEPHYRANT_COMPONENT(AutoStretchSprite);
ZEPHYRANT_COMPONENT(AutoRotate);
ZEPHYRANT_COMPONENT(SkyboxRotater);

void AutoStretchSprite::OnStart() {
    mainCamera_ = Camera::Main();
    spriteRenderer_ = GetComponent<SpriteRenderer>();
    Resize();
}

void AutoStretchSprite::OnPhysicsStep() {
    if (ExecuteOnUpdate)
        Resize();
}

void AutoStretchSprite::Resize() {
    // A view of 8 by 5 half extents and a sprite of 4 by 2 give a scale of 4 by 5, so the
    // proportions may change.
    if (spriteRenderer_ && spriteRenderer_->Sprite && mainCamera_)
        Object().SetLocalScale(mainCamera_->Extents() * 2.0f / spriteRenderer_->Sprite.Size());
}

void AutoRotate::OnUpdate() {
    // Keeps the angle within one turn: 350 plus 20 becomes 10.
    if (Rotate)
        Object().SetLocalRotation(
            std::fmod(Object().LocalRotation() + Rotation.z * Speed * GameClock().Delta(), 360.0f));
}

void SkyboxRotater::OnUpdate() {
    // The angle follows the total game time, so switching back on jumps to where the sky would
    // have been.
    if (Material* sky = Skybox::Current(); sky && Rotate)
        sky->Set("_Rotation", static_cast<float>(GameClock().Time() * RotationPerSecond));
}

} // namespace zephyrant
