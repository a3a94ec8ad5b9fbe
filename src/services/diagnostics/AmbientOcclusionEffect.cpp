/*
 * Renders occlusion through the passes of one shared material. OnEnable finds the material once
 * and copies the fields into it; RenderImage then uses what the last copy left there, except for
 * the resolution and the choice of passes, which it reads from the fields for each picture.
 * Depending on Blur and Downsampling, a picture takes one, two or four blits.
 */
#include "services/diagnostics/AmbientOcclusionEffect.h"

#include "platform/base/NeededData.h"
#include "platform/base/ScopeExit.h"
#include "platform/render/RenderTarget.h"
#include "platform/scene/TypeBuilder.h"

namespace zephyrant {

ZEPHYRANT_COMPONENT(AmbientOcclusionEffect);

namespace {

// Handed to Blit as the pass number, so the order of the names matters.
enum Pass { Estimate, BlurAcross, BlurDown, Composite };

constexpr float BlurSpreadPerRadius = 0.0625f;
constexpr std::string_view MaterialName = "Materials/Skorv";

const bool MaterialIsNeeded = NeededData::Add([] { Material::Parse(MaterialName); });

struct KnownEffect {
    Handle<AmbientOcclusionEffect> Effect;
};

} // namespace

AmbientOcclusionEffect* AmbientOcclusionEffect::Instance() {
    auto& known = Service<KnownEffect>().Effect;
    // The handle outlives the call, so a camera is asked only while it is empty, and the first
    // match stays.
    for (const Camera* camera : Camera::All())
        if (!known)
            known = camera->GetComponent<AmbientOcclusionEffect>();
    return known.Get();
}

void AmbientOcclusionEffect::OnEnable() {
    if (!material_)
        material_ = Material::Find(MaterialName);
    UpdateMaterialProperties();
}

void AmbientOcclusionEffect::UpdateMaterialProperties() {
    if (!material_)
        return;
    material_.Set("_Threshold", Threshold);
    material_.Set("_Samples", static_cast<float>(Samples));
    material_.Set("_Radius", Radius);
    material_.Set("_Intensity", Intensity);
    // Sent inverted: 0.1 arrives as 0.9.
    material_.Set("_LumaProtect", 1 - LumaProtect);
    // The floor of 1 holds up to a radius of 16: the default 12 gives 0.75 and is raised to 1,
    // while 32 gives 2.
    material_.Set("_BlurSpread", std::max(Radius * BlurSpreadPerRadius, 1.0f));
    // Only the angle counts: (-1, 1) is sent as about (-0.71, 0.71).
    material_.Set("_Direction", Vec4(Normalized(Direction), 0, 0));
    material_.SetKeyword("SKORV_DEBUG_ON", ShowAO);
    material_.SetKeyword("SKORV_BLUR_ON", Blur);
    material_.SetKeyword("SKORV_DIRECTIONAL", Directional);
}

void AmbientOcclusionEffect::RenderImage(const RenderTarget& source, RenderTarget& destination) {
    if (!material_ || (Downsampling <= 1 && !Blur)) {
        Blit(source, destination, material_, Estimate);
        return;
    }
    // With Blur on, a Downsampling of 0 gets this far and would divide by zero.
    const int divisor = std::max(Downsampling, 1);
    const TemporaryTarget occlusion = TakeTemporaryTarget(source.Width() / divisor, source.Height() / divisor);
    Blit(source, *occlusion, material_, Estimate);
    if (!Blur) {
        Blit(*occlusion, destination, material_, Estimate);
        return;
    }
    const TemporaryTarget halfBlurred = TakeTemporaryTarget(occlusion->Width(), occlusion->Height());
    Blit(*occlusion, *halfBlurred, material_, BlurAcross);
    // Writes back into the first target, so that two temporaries are enough for both directions.
    Blit(*halfBlurred, *occlusion, material_, BlurDown);
    material_.Set("_BlurTex", &occlusion->Picture());
    // Declared after the targets and therefore run before they are destroyed, so the material
    // never keeps a picture that is gone.
    const ScopeExit forget([this] { material_.Unset("_BlurTex"); });
    Blit(source, destination, material_, Composite);
}

} // namespace zephyrant
