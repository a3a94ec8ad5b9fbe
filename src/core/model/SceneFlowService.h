#pragma once

#include "kits/mvvm/KernelService.h"

#include <optional>

namespace zephyrant {

class SceneRoot;
struct SceneLoadingEvent;

/// On the EventBus: leave the intro for the asset-loading scene.
struct IntroFinishedEvent {};
/// On the EventBus: go on to the main menu.
struct AssetsLoadedEvent {};

/// The one way to change scenes by name: it saves, unloads the current scene, and loads the next when that is gone.
class SceneFlowService : public KernelService {
public:
    static void Describe(auto& type) {
        KernelService::Describe(type);
        type.Operation("LoadScene", &SceneFlowService::TravelTo);
    }

    static SceneFlowService& Instance();

    /// The battle, village or main-menu scene that arrived last; empty once that has been unloaded.
    static Handle<SceneRoot>& CurrentRootScene();
    /// Unlocks the location of that name, in any letter case, if it is locked. `ignoreTrial` has no effect.
    static void UnlockScene(std::string_view nextScene, bool ignoreTrial = false);

    /// Unlocks the scene's location too. The position is where the camera and the hero are put once it has loaded.
    /// The name may be in any letter case. A scene that is not there, cannot be loaded or is no place to be is refused
    /// with an error and a notice, before anything changes, and false is returned. Of several requests in a row, the
    /// last holds.
    bool LoadScene(const std::string& nextScene, std::optional<Vec2> newPosition = {});
    void ReloadScene();
    /// Whether the scene on its way, from the request until the old one is gone, is one with the hero and the HUD; true
    /// while none is on its way.
    bool IsBoundForPlay() const { return !loadOnUnloadSceneName_ || isBoundForPlay_; }

    void Setup() override;

private:
    void TravelTo(const std::string& nextScene) { LoadScene(nextScene); }
    void LoadSceneImpl(const std::string& nextScene, std::optional<Vec2> newPosition, bool isPlaceOfPlay);
    void OnSceneStep(const SceneLoadingEvent& event);

    std::optional<std::string> loadOnUnloadSceneName_;
    bool isBoundForPlay_ = false;
    std::optional<Vec2> newPosition_;
};

} // namespace zephyrant
