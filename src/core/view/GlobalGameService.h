#pragma once

#include "core/model/ScriptLocalization.h"
#include "engine/resources/VelkResource.h"
#include "kits/mvvm/KernelService.h"
#include "platform/render/Sprite.h"
#include "services/advertising/ConsentGate.h"

#include <optional>

namespace zephyrant {

class BloodHitFilter;
class SceneRoot;
struct SceneLoadingEvent;

/// Reacts to every scene change, starts the outside services and the tutorial, and offers small helpers to the other
/// systems.
class GlobalGameService : public KernelService {
public:
    /// Where item and hero sprites are found by name.
    SpriteSheet RuntimeSprites;
    /// The consent dialog.
    Handle<SceneObject> GDPR;
    /// While set, scene changes bring no advertisement and no banner.
    bool AdvertisementDisabled = false;

    static void Describe(auto& type) {
        KernelService::Describe(type);
        type.Field("RuntimeSprites", &GlobalGameService::RuntimeSprites);
        type.Field("GDPR", &GlobalGameService::GDPR);
        type.Field("AdvertisementDisabled", &GlobalGameService::AdvertisementDisabled);
    }

    /// From the moment its object is created; throws before.
    static GlobalGameService& Instance();

    template <class T>
    static T GetResource(std::string_view path, Res kind) {
        return VelkResource::Find<T>(kind, path);
    }

    /// The HUD's message line.
    static void SetText(std::string text);
    /// The same with a term, which the line shows in whatever language is chosen, now or later.
    static void SetText(ScriptLocalization::Term term);
    static std::string MessageText();
    static void OpenTutorial();

    /// In game time; empty until the hero is first hit. With the blood-hit filter, what a hit effect builds on.
    std::optional<double> LastHitTime() const { return lastHitTime_; }
    /// On the camera of the last battle or village, when it has one.
    Handle<BloodHitFilter> BloodHit() const { return bloodHit_; }

    /// Asks for a rewarded video, whose reward is the prize wheel.
    static void ShowAdvertisement();
    /// The same, unless the wheel is missing or already shown.
    static void ShowGambleAdvertisement();
    static void OpenAdLink() {}
    /// A failure is logged, and the game goes on without advertising.
    static void InitAds();

    void OnCreate() override;
    void Setup() override;
    Routine SetupAsync() override;
    void OnUpdate() override;

private:
    void OnSceneStep(const SceneLoadingEvent& event);
    void OnSceneInstantiated(SceneRoot& scene);

    ConsentGate consentGate_;
    Handle<SceneObject> pause_;
    std::optional<double> lastHitTime_;
    Handle<BloodHitFilter> bloodHit_;
};

} // namespace zephyrant
