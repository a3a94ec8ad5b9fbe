#pragma once

#include "kits/mvvm/KernelService.h"
#include "kits/mvvm/SceneRoot.h"
#include "platform/base/Strings.h"

namespace zephyrant {

enum class SceneState { Loading, Update, Loaded, Unloading, Unloaded, Instantiating, Instantiated, Destructed };

/// A step of a scene's life, on the EventBus. Arriving: Loading (if it was requested), Instantiating, Instantiated,
/// Loaded. Leaving: Unloading, Unloaded, Destructed. Update passes on what a loader reports.
struct SceneLoadingEvent {
    SceneState State;
    std::string Name;
    /// Empty while Loading and once Destructed.
    Handle<SceneRoot> Root;
    float Progress = 0;
    std::string Message;
};

/// Asks, on the EventBus, for a scene to be loaded beside the open ones.
struct LoadSceneCommand {
    std::string SceneName;
    std::shared_ptr<SceneSettings> Settings;
};

struct UnloadSceneCommand {
    std::string SceneName;
};

/// Loads and unloads scenes on request, runs their loaders and publishes each step.
class SceneManagementService : public KernelService {
public:
    void Setup() override;
    /// For a scene root whose kernel has loaded.
    void Announce(SceneRoot& scene);

private:
    void Load(const LoadSceneCommand& command);
    void Unload(const UnloadSceneCommand& command);
    /// Runs under the scene's name, by which Leave stops it.
    Routine Arrive(Handle<SceneRoot> scene);
    Routine Leave(Handle<SceneRoot> scene);
    Routine RunLoader(Handle<SceneRoot> scene,
                      Routine (SceneLoaderBase::*routine)(SceneRoot&, SceneLoaderBase::Progress));
    void Report(SceneState state, const std::string& name, Handle<SceneRoot> scene = {});

    std::vector<Handle<SceneRoot>> open_;
    StringMap<std::shared_ptr<SceneSettings>> requestedSettings_;
};

} // namespace zephyrant
