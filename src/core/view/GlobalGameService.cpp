/*
 * Follows the scenes as they come and go, and adjusts advertisements, the HUD's message line and
 * the camera filters to them. OnCreate publishes the instance and starts push notifications, Setup
 * subscribes to purchases, hits and scene steps, and SetupAsync starts advertising behind the
 * consent check. From then on OnSceneStep sorts the loading events by state and leaves a newly
 * instantiated scene to OnSceneInstantiated. The text helpers are static and look the line up in
 * the HUD at each call, so they need no instance.
 */
#include "core/view/GlobalGameService.h"

#include "BuildSettings.h"
#include "abilities/model/CreatureAbilityViewModel.h"
#include "core/model/GameEvents.h"
#include "core/model/HudObjects.h"
#include "core/model/SceneFlowService.h"
#include "core/model/SceneNames.h"
#include "core/model/ScriptLocalization.h"
#include "core/model/ZEFGameViewModel.h"
#include "core/view/AdvertisementRewards.h"
#include "core/view/SceneKinds.h"
#include "core/view/TutorialChain.h"
#include "creatures/model/MyCharacterViewModel.h"
#include "kits/filters/CameraFilters.h"
#include "kits/mvvm/Kernel.h"
#include "kits/mvvm/SceneManagementService.h"
#include "kits/widgets/Localize.h"
#include "level/SurvivalLevelSettingsListener.h"
#include "platform/online/PushNotifications.h"
#include "platform/scene/TypeBuilder.h"
#include "platform/ui/Text.h"
#include "services/advertising/AppodealAdapter.h"

namespace zephyrant {

ZEPHYRANT_COMPONENT(GlobalGameService);

namespace {

constexpr std::string_view MessageLine = "SurvivalTimer";

// Keeps the handle in the service registry, where the static Instance() can reach it; OnCreate
// fills it in.
struct TheService {
    Handle<GlobalGameService> Instance;
};

// An empty handle is of no kind, since a dynamic_cast of null gives null.
template <class Kind>
bool Is(const Handle<SceneRoot>& scene) {
    return dynamic_cast<const Kind*>(scene.Get()) != nullptr;
}

// A camera that lacks the filter is left as it is.
template <class Filter>
void SwitchFilter(const Camera& camera, bool on) {
    if (auto* filter = camera.GetComponent<Filter>())
        filter->SetEnabled(on);
}

/// A video promises the prize wheel, which only a scene with the HUD can show; on the way to any other, the video's
/// share of the draws brings an interstitial, which promises nothing.
void AdvertiseAfterBattle(bool canShowWheel) {
    // Out of a hundred draws; the rest bring nothing.
    constexpr int RewardedBelow = 33;
    constexpr int InterstitialBelow = 88;
    // A draw of 20 brings a video if the wheel can be shown; if not, it falls through to the
    // second test, where 20 < 88 brings an interstitial. A draw of 50 brings an interstitial
    // either way, and one of 90 brings nothing.
    const int draw = GameRandom().Range(0, 100);
    if (draw < RewardedBelow && canShowWheel)
        GlobalGameService::ShowAdvertisement();
    else if (draw < InterstitialBelow)
        AppodealAdapter::Instance().ShowInterstitial();
}

} // namespace

GlobalGameService& GlobalGameService::Instance() {
    return *Service<TheService>().Instance;
}

void GlobalGameService::SetText(std::string text) {
    // The term is cleared before the plain text is written; a term left in place would put its
    // translation over the text when the language changes.
    if (auto* term = HudObjects::Find<Localize>(MessageLine))
        term->SetTerm({});
    if (auto* line = HudObjects::Find<Text>(MessageLine))
        line->Value = std::move(text);
}

void GlobalGameService::SetText(ScriptLocalization::Term term) {
    if (auto* line = HudObjects::Find<Localize>(MessageLine))
        line->SetTerm(std::string(term.Key));
}

std::string GlobalGameService::MessageText() {
    const auto* line = HudObjects::Find<Text>(MessageLine);
    // A missing line reads the same as an empty one.
    return line ? line->Value : std::string();
}

void GlobalGameService::OpenTutorial() {
    HudObjects::Open("Tutorial");
}

void GlobalGameService::ShowAdvertisement() {
    AppodealAdapter::Instance().ShowRewardedVideo(AdvertisementRewards::ShowPrizeWheel, AdvertisementRewards::AdviceAd);
}

void GlobalGameService::ShowGambleAdvertisement() {
    if (const SceneObject* wheel = HudObjects::Find("PrizeWheel"); wheel && !wheel->IsActive())
        ShowAdvertisement();
}

void GlobalGameService::OnCreate() {
    // Instance() dereferences this handle, so nothing may call it earlier.
    Service<TheService>().Instance = this;
    PushNotifications& push = PushNotifications::Instance();
    push.Initialize(BuildSettings::PushApplicationId, [] {});
    push.SetInFocusDisplay(InFocusDisplay::Notification);
}

void GlobalGameService::Setup() {
    Keep(OnEvent<AbilityPurchasedEvent>().Subscribe([](const AbilityPurchasedEvent& event) {
        if (event.Ability->Descriptor().IsPassive)
            ZEFGameViewModel::Instance().Player()->PassiveAbilities.Add(event.Ability);
    }));
    Keep(OnEvent<CharacterDamagedEvent>().Subscribe([this](const auto&) { lastHitTime_ = GameClock().Time(); }));
    pause_ = HudObjects::Find("PauseText");
    HudObjects::Open(MessageLine);
    SetText("");
    Keep(OnEvent<SceneLoadingEvent>().Subscribe([this](const SceneLoadingEvent& event) { OnSceneStep(event); }));
}

Routine GlobalGameService::SetupAsync() {
    // InitAds does not run until the consent check has finished.
    co_await consentGate_.CheckGdpr(GDPR);
    InitAds();
}

void GlobalGameService::InitAds() {
    Log::Guard([] { AppodealAdapter::Instance().Init(); });
}

void GlobalGameService::OnUpdate() {
    // This only hides the text; whatever pauses the game has to show it. A time scale of exactly 0
    // counts as paused, while slow motion at 0.5 does not and hides the text.
    if (pause_ && Kernel::IsLoaded() && GameClock().TimeScale() != 0)
        pause_->SetActive(false);
}

void GlobalGameService::OnSceneStep(const SceneLoadingEvent& event) {
    if (event.State == SceneState::Unloaded) {
        // Decided when a battle is left, because the kind of scene that comes next settles whether
        // the wheel can be shown.
        if (Is<BattleScene>(event.Root) && !AdvertisementDisabled)
            AdvertiseAfterBattle(SceneFlowService::Instance().IsBoundForPlay());
        // A message of the scene that has gone should not stay on the HUD, which outlives it.
        SetText("");
    } else if (event.State == SceneState::Instantiated) {
        OnSceneInstantiated(*event.Root);
    } else if (event.State == SceneState::Loaded) {
        // The banner belongs to the village alone. Other scenes hide it even while advertisements
        // are disabled.
        if (!Is<VillageScene>(event.Root))
            AppodealAdapter::Instance().HideBannerView();
        else if (!AdvertisementDisabled)
            AppodealAdapter::Instance().ShowBannerView();
    }
}

void GlobalGameService::OnSceneInstantiated(SceneRoot& scene) {
    ZEFGameViewModel::Instance().SceneName = scene.Name();
    // The kernel stays while levels come and go: the tutorial lives in the level that it teaches in, and ends with it.
    if (scene.Name() == SceneNames::Wreckage) {
        const Handle<TutorialChain> tutorial = scene.Object().AddComponent<TutorialChain>();
        tutorial->Guard([&] { tutorial->ShowTutorial(); });
    }
    if (scene.Object().GetComponentInChildren<SurvivalLevelSettingsListener>())
        SetText(ScriptLocalization::GUI::DefeatAllMonsters);
    const Camera* camera = MainCamera();
    // In other scenes, such as the menu, the filters stay untouched and bloodHit_ keeps its
    // earlier value.
    if (!camera || !(Is<BattleScene>(scene) || Is<VillageScene>(scene)))
        return;
    SwitchFilter<RainFilter>(*camera, false);
    SwitchFilter<AuraFilter>(*camera, false);
    SwitchFilter<FxaaFilter>(*camera, false);
    // Set both on and off, so that the rainbow shows on the Spaceship and in no other battle or
    // village.
    SwitchFilter<RainbowFilter>(*camera, scene.Name() == SceneNames::Spaceship);
    bloodHit_ = camera->GetComponent<BloodHitFilter>();
}

} // namespace zephyrant
