/*
 * Draws the camera's picture through a material made from the shader on first use, with the
 * current settings copied into it for each picture.
 */
#include "engine/visuals/BlendingEffect.h"

#include "platform/scene/TypeBuilder.h"

namespace zephyrant {

ZEPHYRANT_COMPONENT(BlendingEffect);

void BlendingEffect::RenderImage(const RenderTarget& source, RenderTarget& destination) {
    if (!MainTexture || !NormalTexture || !Shader) {
        Blit(source, destination);
        return;
    }
    if (!material_)
        material_ = Material(Shader);
    material_.Set("_BlendTex", MainTexture);
    material_.Set("_BumpMap", NormalTexture);
    // With bounds of 0.2 and 0.6, an Amount of 0.5 gives 0.4. The clamp holds the result to 0..1
    // whatever the bounds are.
    material_.Set("_BlendAmount", Clamp01(Lerp(MinBlendingValue, MaxBlendingValue, Amount)));
    material_.Set("_EdgeSharpness", EdgeSharpness);
    material_.Set("_SeeThroughness", SeeThroughness);
    material_.Set("_Distortion", Distortion);
    Blit(source, destination, material_);
}

} // namespace zephyrant
