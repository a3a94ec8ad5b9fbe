/*
 * Turns load and unload commands from the EventBus into routines over open_, the list of announced
 * scene roots. A load goes out to the world and comes back through Announce, which hands over the
 * settings stored under the scene's name and starts Arrive. An unload takes the root off the list
 * and starts Leave. Both routines await the loader that serves the root and report the steps
 * around it.
 */
#include "kits/mvvm/SceneManagementService.h"

#include "kits/mvvm/EventBus.h"
#include "platform/scene/TypeBuilder.h"
#include "platform/scene/World.h"

namespace zephyrant {

ZEPHYRANT_COMPONENT(SceneManagementService);

void SceneManagementService::Setup() {
    KernelService::Setup();
    EventBus& bus = Service<EventBus>();
    Keep(bus.Subscribe<LoadSceneCommand>([this](const auto& command) { Load(command); }));
    Keep(bus.Subscribe<UnloadSceneCommand>([this](const auto& command) { Unload(command); }));
}

void SceneManagementService::Announce(SceneRoot& scene) {
    // Extracting removes the entry, so requested settings serve one arrival. A scene that no
    // command asked for has no entry and keeps its own SettingsObject.
    if (auto requested = requestedSettings_.extract(scene.Name()))
        scene.SettingsObject = std::move(requested.mapped());
    std::erase_if(open_, [](const Handle<SceneRoot>& open) { return !open; });
    open_.emplace_back(scene);
    StartRoutine(Arrive(scene), scene.Name());
}

void SceneManagementService::Load(const LoadSceneCommand& command) {
    // Stored before the load begins, so that Announce finds them. A second request for the same
    // name before the scene arrives replaces the first one's settings.
    requestedSettings_[command.SceneName] = command.Settings;
    Report(SceneState::Loading, command.SceneName);
    Service<World>().LoadScene(command.SceneName, SceneLoad::Additive);
}

void SceneManagementService::Unload(const UnloadSceneCommand& command) {
    const auto isNamed = [&](const Handle<SceneRoot>& open) { return open && open->Name() == command.SceneName; };
    const auto found = std::find_if(open_.begin(), open_.end(), isNamed);
    if (found == open_.end())
        return;
    // Copied before the erase invalidates the iterator. With the root off the list, a repeated
    // command no longer finds it and cannot start a second Leave for it.
    const Handle<SceneRoot> leaving = *found;
    open_.erase(found);
    StartRoutine(Leave(leaving));
}

Routine SceneManagementService::Arrive(Handle<SceneRoot> scene) {
    const std::string name = scene->Name();
    Report(SceneState::Instantiating, name, scene);
    Report(SceneState::Instantiated, name, scene);
    co_await RunLoader(scene, &SceneLoaderBase::Load);
    Report(SceneState::Loaded, name, scene);
}

Routine SceneManagementService::Leave(Handle<SceneRoot> scene) {
    // A copy, because the name is still needed after the scene that holds it has been unloaded.
    const std::string name = scene->Name();
    // Ends an Arrive that still waits for its loader, so that Loaded cannot be reported after
    // Unloading.
    StopRoutines(name);
    Report(SceneState::Unloading, name, scene);
    co_await RunLoader(scene, &SceneLoaderBase::Unload);
    Report(SceneState::Unloaded, name, scene);
    World& world = Service<World>();
    world.UnloadScene(name);
    while (world.IsLoaded(name))
        co_await NextFrame();
    Report(SceneState::Destructed, name);
}

Routine SceneManagementService::RunLoader(Handle<SceneRoot> scene,
                                          Routine (SceneLoaderBase::*routine)(SceneRoot&, SceneLoaderBase::Progress)) {
    // Captures by value, because this function has returned by the time a suspended loader resumes
    // and reports.
    const auto progress = [scene, name = scene->Name()](float fraction, std::string_view message) {
        Service<EventBus>().Publish(SceneLoadingEvent{SceneState::Update, name, scene, fraction, std::string(message)});
    };
    // The first loader that serves the scene is the one used. Without one, an empty routine is
    // returned and the caller goes on.
    for (SceneLoaderBase* loader : Object().Root().GetComponentsInChildren<SceneLoaderBase>())
        if (loader->Serves(*scene))
            return (loader->*routine)(*scene, progress);
    return {};
}

void SceneManagementService::Report(SceneState state, const std::string& name, Handle<SceneRoot> scene) {
    // A listener that fails must not leave the game between two scenes.
    Guard([&] { Service<EventBus>().Publish(SceneLoadingEvent{state, name, scene}); });
}

} // namespace zephyrant
