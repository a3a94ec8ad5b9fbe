/*
 * Prepares the game for each kind of scene when it arrives. KernelLoading first notes whether the
 * run began in this scene, and the places of play use that answer in Arrive to continue the saved
 * game. The menu, the village and the levels record themselves as the current root scene, which
 * the intro and the asset loading scene do not. Only the village and the levels show the HUD's
 * camera and make the main camera follow the hero.
 */
#include "core/view/SceneKinds.h"

#include "core/model/HudObjects.h"
#include "core/model/SceneFlowService.h"
#include "core/model/SceneNames.h"
#include "core/model/SettingsService.h"
#include "core/model/ZEFGameViewModel.h"
#include "core/view/LogoFade.h"
#include "kits/mvvm/Kernel.h"
#include "kits/mvvm/SceneManagementService.h"
#include "kits/platformer/CameraController.h"
#include "kits/platformer/LevelManager.h"
#include "kits/platformer/PlatformerCharacter.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "platform/scene/TypeBuilder.h"
#include "platform/scene/World.h"
#include "platform/ui/Image.h"

namespace zephyrant {

ZEPHYRANT_COMPONENT(IntroScene);
ZEPHYRANT_COMPONENT(AssetsLoadingScene);
ZEPHYRANT_COMPONENT(MainMenuScene);
ZEPHYRANT_COMPONENT(VillageScene);
ZEPHYRANT_COMPONENT(BattleScene);

namespace {

// Layers that pass through each other: the hero and the enemies do not block one another, and
// items block neither.
constexpr std::pair<Layer, Layer> PassingLayers[] = {
    {Layer::Player, Layer::Player}, {Layer::Enemy, Layer::Enemy}, {Layer::Enemy, Layer::EnemyAlt},
    {Layer::Player, Layer::Enemy},  {Layer::Item, Layer::Player}, {Layer::Item, Layer::Enemy},
};

/// Puts the camera on the hero and hands both to the platformer kit.
void StartFollowingHero() {
    SceneObject* hero = Service<World>().FindWithTag("Player");
    Camera* camera = Camera::Main();
    if (!hero || !camera)
        throw std::runtime_error("the scene needs an object tagged Player and a main camera");
    // Starting at the hero's position spares the camera a journey from wherever the scene had
    // placed it.
    camera->Object().SetPosition(hero->Position());
    Service<LevelManager>().AddPlayer(hero->RequireComponent<PlatformerCharacter>());
    camera->RequireComponent<CameraController>().FollowPlayer();
}

} // namespace

void GameSceneRoot::KernelLoading() {
    // Asked before the base class goes on with the kernel; once a kernel is there, no scene would
    // count as the first.
    isFirst_ = !Service<World>().FindComponent<Kernel>();
    SceneRoot::KernelLoading();
}

std::string GameSceneRoot::DefaultKernelScene() const {
    return SceneNames::Kernel;
}

void GameSceneRoot::ContinueIfFirst() const {
    if (isFirst_)
        SettingsService::ContinueInFirstScene();
}

void IntroScene::Arrive() {
    HudObjects::ShowCamera(false);
}

void AssetsLoadingScene::KernelLoading() {
    GameSceneRoot::KernelLoading();
    Keep(OnEvent<SceneLoadingEvent>().Subscribe([this](const SceneLoadingEvent& event) {
        // Loaded events come for other scenes too, so the name has to match before the menu is
        // asked for.
        if (event.State == SceneState::Loaded && event.Root && event.Name == Name())
            SceneFlowService::Instance().LoadScene(SceneNames::MainMenu);
    }));
    StartRoutine(LoadAssets());
}

void AssetsLoadingScene::Arrive() {
    HudObjects::ShowCamera(false);
}

Routine AssetsLoadingScene::LoadAssets() {
    constexpr double HoldSeconds = 2;
    // The logo's colour is read once, at this call, and stays the target while the logo itself is
    // repainted.
    return FadeLogo(Logo->Color, HoldSeconds, [this](Color color) { Logo->Color = color; });
}

void MainMenuScene::OnCreate() {
    SettingsService::SaveGame();
}

void MainMenuScene::Arrive() {
    SceneFlowService::CurrentRootScene() = this;
    HudObjects::ShowCamera(false);
}

void VillageScene::Arrive() {
    SceneFlowService::CurrentRootScene() = this;
    HudObjects::ShowCamera(true);
    // The saved game comes first, so that the tutorial flag and the unlocked locations below are
    // set on top of it.
    ContinueIfFirst();
    // The last step of TutorialChain waits for this flag.
    ZEFGameViewModel::Instance().IsTutorialCompleted = true;
    for (const char* location : {SceneNames::Village, SceneNames::Spaceship, SceneNames::PurpleJungle})
        SceneFlowService::UnlockScene(location, true);
    StartFollowingHero();
}

void BattleScene::Arrive() {
    SceneFlowService::CurrentRootScene() = this;
    for (const auto& [first, second] : PassingLayers)
        Service<Physics>().IgnoreLayerCollision(first, second);
    HudObjects::ShowCamera(true);
    ContinueIfFirst();
    StartFollowingHero();
}

} // namespace zephyrant
