#pragma once

#include "kits/mvvm/KernelComponent.h"

namespace zephyrant {

/// The base of a scene's settings record.
struct SceneSettings {
    virtual ~SceneSettings() = default;
};

/// The settings of the scenes whose root is a T.
template <class T>
struct SceneSettingsTemplate : SceneSettings {};

/// Stands on a scene's root object: brings up the kernel if the scene is the first of the run, and announces the scene
/// to the SceneManagementService once the kernel has loaded. An override of the two kernel steps calls these first.
class SceneRoot : public KernelComponent {
public:
    /// Takes the place of the default kernel scene.
    std::string KernelScene;
    /// As given with the request that loaded the scene.
    std::shared_ptr<SceneSettings> SettingsObject;

    static void Describe(auto& type) {
        KernelComponent::Describe(type);
        type.Field("KernelScene", &SceneRoot::KernelScene);
    }

    /// The scene's name.
    const std::string& Name() const;
    /// Whether a run may start in the scene and travel to it; a step on the way to another scene is not.
    virtual bool IsPlaceToBe() const { return true; }
    /// Whether the hero is there: what every level must be.
    virtual bool IsPlaceOfPlay() const { return false; }

    void KernelLoading() override;
    void KernelLoaded() override;

protected:
    virtual std::string DefaultKernelScene() const = 0;
    /// The kind's own set-up, when the kernel has loaded and before the scene is announced.
    virtual void Arrive() {}
};

/// Stands in the kernel scene and holds what happens while scenes of one kind arrive and leave.
class SceneLoaderBase : public Component {
public:
    /// Takes a fraction and a message.
    using Progress = std::function<void(float, std::string_view)>;

    virtual bool Serves(const SceneRoot& scene) const = 0;
    virtual Routine Load(SceneRoot& scene, Progress progress) = 0;
    virtual Routine Unload(SceneRoot& scene, Progress progress) = 0;
};

/// The loader of the scenes whose root is exactly a T. Unless overridden, its routines end at once.
template <class T>
class SceneLoaderTemplate : public SceneLoaderBase {
public:
    bool Serves(const SceneRoot& scene) const final { return typeid(scene) == typeid(T); }
    Routine Load(SceneRoot& scene, Progress progress) final {
        return LoadScene(static_cast<T&>(scene), std::move(progress));
    }
    Routine Unload(SceneRoot& scene, Progress progress) final {
        return UnloadScene(static_cast<T&>(scene), std::move(progress));
    }

protected:
    virtual Routine LoadScene(Handle<T> /*scene*/, Progress /*progress*/) { return {}; }
    virtual Routine UnloadScene(Handle<T> /*scene*/, Progress /*progress*/) { return {}; }
};

} // namespace zephyrant
