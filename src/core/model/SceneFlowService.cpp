/*
 * Changes scenes in steps that are joined by events. LoadScene checks the target while the current
 * scene is open; LoadSceneImpl then stores the request, saves and asks for the unload, and
 * OnSceneStep asks for the load once the old scene is gone. The wanted name and position wait in
 * members between those steps, so a newer request replaces one still waiting. Setup subscribes to
 * the steps, and also to the events that lead from the intro through asset loading to the main
 * menu.
 */
#include "core/model/SceneFlowService.h"

#include "core/model/HudObjects.h"
#include "core/model/Places.h"
#include "core/model/SceneNames.h"
#include "core/model/ScriptLocalization.h"
#include "core/model/SettingsService.h"
#include "core/model/ZEFGameViewModel.h"
#include "creatures/model/MyCharacterViewModel.h"
#include "kits/mvvm/Container.h"
#include "kits/mvvm/SceneManagementService.h"
#include "kits/mvvm/SceneRoot.h"
#include "kits/platformer/CameraController.h"
#include "platform/online/Analytics.h"
#include "platform/render/Camera.h"
#include "platform/scene/TypeBuilder.h"
#include "platform/scene/World.h"

namespace zephyrant {

ZEPHYRANT_COMPONENT(SceneFlowService);

namespace {

// A type of its own, so that the service lookup in CurrentRootScene finds this one shared handle.
struct CurrentScene {
    Handle<SceneRoot> Root;
};

// Each part may be missing: without a main camera the hero is still moved. The controller is told
// to follow last, when camera and hero already stand at the new position.
void PlaceHeroAndCamera(Vec2 position) {
    Camera* camera = Camera::Main();
    if (camera)
        camera->Object().SetPosition(position);
    if (SceneObject* hero = Service<World>().Find("Hero"))
        hero->SetPosition(position);
    if (auto* controller = camera ? camera->GetComponent<CameraController>() : nullptr)
        controller->FollowPlayer();
}

/// Reads the scene while the current one is still open, so that one which is not there, cannot be loaded or is no place
/// to be is refused with a notice and the player stays. What was read is what the load uses. Gives the scene's own
/// name, and whether it is a place of play.
std::optional<std::string> CanLoad(const std::string& name, bool& isPlaceOfPlay) {
    try {
        const std::optional<std::string> scene = World::FindScene(name);
        // RequirePlaceToBe throws for an unsuitable scene, so the flag is written only for one
        // that has passed.
        Service<World>().PrepareScene(scene.value_or(name), [&](const OpenScene& trial) {
            RequirePlaceToBe(trial);
            isPlaceOfPlay = IsPlaceOfPlay(trial);
        });
        return scene;
    } catch (const DataError& error) {
        Log::Error("\"{}\" cannot be loaded: {}", name, error.what());
        MyCharacterViewModel::Instance().ShowNotification.Execute(ScriptLocalization::Get("Other/Cannot be loaded"));
        return std::nullopt;
    }
}

} // namespace

SceneFlowService& SceneFlowService::Instance() {
    return Service<Container>().Require<SceneFlowService>();
}

Handle<SceneRoot>& SceneFlowService::CurrentRootScene() {
    return Service<CurrentScene>().Root;
}

void SceneFlowService::UnlockScene(std::string_view nextScene, bool /*ignoreTrial*/) {
    for (const auto& location : ZEFGameViewModel::Instance().GameMaps) {
        // Assigning true again would repeat the notice, so a location that is already unlocked is
        // passed over, and the analytics event goes out only on a real unlock.
        if (location->IsEnabled() || !EqualsIgnoreCase(location->Name(), nextScene))
            continue;
        const auto sceneTime = static_cast<float>(Service<World>().TimeSinceSceneLoad());
        Analytics::Instance().CustomEvent("SceneUnlocked",
                                          {{"Scene", std::string(nextScene)}, {"SceneTime(s)", sceneTime}});
        location->IsEnabled = true;
        return;
    }
}

bool SceneFlowService::LoadScene(const std::string& nextScene, std::optional<Vec2> newPosition) {
    bool isPlaceOfPlay = false;
    const std::optional<std::string> scene = CanLoad(nextScene, isPlaceOfPlay);
    if (!scene)
        return false;
    // Comes after the check, so that a refused scene leaves its location locked. The name as
    // requested will do, since the comparison ignores letter case.
    UnlockScene(nextScene);
    LoadSceneImpl(*scene, newPosition, isPlaceOfPlay);
    return true;
}

// Skips the check and the unlocking that LoadScene does, and passes no position, which also drops
// one left from an earlier journey. With no current root, the scene counts as no place of play.
void SceneFlowService::ReloadScene() {
    const Handle<SceneRoot>& current = CurrentRootScene();
    LoadSceneImpl(ZEFGameViewModel::Instance().SceneName(), std::nullopt, current && current->IsPlaceOfPlay());
}

void SceneFlowService::Setup() {
    Keep(OnEvent<SceneLoadingEvent>().Subscribe([this](const SceneLoadingEvent& event) { OnSceneStep(event); }));
    Keep(OnEvent<AssetsLoadedEvent>().Subscribe([this](const auto&) { LoadScene(SceneNames::MainMenu); }));
    // Publishes both commands directly instead of going through LoadSceneImpl, so leaving the
    // intro neither saves the game nor stores a request.
    Keep(OnEvent<IntroFinishedEvent>().Subscribe([](const auto&) {
        Publish(UnloadSceneCommand{SceneNames::Intro});
        Publish(LoadSceneCommand{SceneNames::AssetsLoading});
    }));
}

void SceneFlowService::LoadSceneImpl(const std::string& nextScene, std::optional<Vec2> newPosition,
                                     bool isPlaceOfPlay) {
    HudObjects::ShowCamera(false);
    isBoundForPlay_ = isPlaceOfPlay;
    SettingsService::SaveGame();
    newPosition_ = newPosition;
    // Must be stored before the unload is published, because OnSceneStep reads it when the old
    // scene reports Destructed.
    loadOnUnloadSceneName_ = nextScene;
    Publish(UnloadSceneCommand{ZEFGameViewModel::Instance().SceneName()});
}

void SceneFlowService::OnSceneStep(const SceneLoadingEvent& event) {
    if (event.State == SceneState::Destructed && loadOnUnloadSceneName_) {
        // The exchange clears the request before the load is published. Were it still set when the
        // new scene reports Loaded, the next branch would unload that scene again. Travelling to
        // Lair with a position thus runs: Destructed, load Lair, Loaded, place the hero.
        Publish(LoadSceneCommand{*std::exchange(loadOnUnloadSceneName_, std::nullopt)});
    } else if (event.State == SceneState::Loaded && loadOnUnloadSceneName_) {
        // The request came between two scenes, when there was none to unload.
        HudObjects::ShowCamera(false);
        // Unloads the scene that has just arrived; its Destructed step then loads the one still
        // waiting.
        Publish(UnloadSceneCommand{event.Name});
    } else if (event.State == SceneState::Loaded && newPosition_) {
        PlaceHeroAndCamera(*newPosition_);
    }
}

} // namespace zephyrant
