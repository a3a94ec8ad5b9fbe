#pragma once

#include "platform/base/Strings.h"
#include "platform/scene/Component.h"

#include <list>

namespace zephyrant {

struct SceneDefinition;

struct OpenScene {
    std::string Name;
    std::vector<std::unique_ptr<SceneObject>> Roots;

    /// The object at a path from one of the roots, active or not.
    SceneObject* FindByPath(std::string_view path) const;
};

enum class SceneLoad {
    /// Unloads the open scenes first.
    Replace,
    Additive,
};

/// The open scenes and all their objects: `Service<World>()`.
class World {
public:
    World();
    ~World();

    /// Loads "scenes/<name>.xml" or "levels/<name>.tmx" at the start of the next frame. A scene that cannot be read is
    /// a logged error and changes nothing.
    void LoadScene(std::string name, SceneLoad mode = SceneLoad::Replace);
    /// Loads at once and throws DataError; for use between frames.
    void LoadSceneNow(const std::string& name, SceneLoad mode = SceneLoad::Replace);
    /// What a scene must be beyond well formed: throws an exception whose text says why not, which is then told as a
    /// DataError at the scene's file.
    using SceneCheck = std::function<void(const OpenScene& trial)>;

    /// What PrepareScene does with the objects that it builds.
    enum class Trial {
        /// Keeps them, dormant, for the next load of that scene, in place of those that it kept before.
        Kept,
        /// Keeps them beside those that it kept before, for scenes that are loaded one after another.
        KeptBeside,
        /// Destroys them again: the scene is only checked.
        Destroyed,
    };

    /// Reads the scene and builds it dormant as a trial, throwing DataError where loading it would or `check` refuses
    /// it, so that a scene that cannot be loaded is found while the open ones are still there. A trial that is kept is
    /// what the next load of that scene wakes, so that it reads and builds nothing again.
    void PrepareScene(const std::string& name, const SceneCheck& check = {}, Trial trial = Trial::Kept);
    /// At the start of the next frame, in turn with the loads.
    void UnloadScene(std::string name);
    bool IsLoaded(std::string_view name) const;
    static bool SceneExists(std::string_view name);
    /// Whether the scene of that name is a level, a map of data/levels.
    static bool IsLevel(std::string_view name);
    /// The scene's own name for a name in any letter case, an exact match first; none when there is no such scene.
    static std::optional<std::string> FindScene(std::string_view name);

    /// The scene loaded last, which receives new root objects.
    OpenScene& ActiveScene();
    /// Game time since the last scene was loaded.
    double TimeSinceSceneLoad() const { return GameClock().Time() - loadTime_; }
    /// Moves the root above the object out of its scene, so that it outlives every scene.
    void KeepAcrossScenes(SceneObject& object);

    /// The first active object of that name, anywhere; a path goes on from there, and a leading "/" means a root.
    SceneObject* Find(std::string_view nameOrPath) const;
    /// As Find, but throws when nothing is there.
    SceneObject& Require(std::string_view nameOrPath) const;
    /// The object at a path from a root, active or not.
    SceneObject* FindByPath(std::string_view path) const;
    /// Active objects only. Cheap enough for every frame.
    SceneObject* FindWithTag(std::string_view tag) const;
    std::vector<SceneObject*> FindAllWithTag(std::string_view tag) const;
    /// Those kept across scenes come first.
    std::vector<SceneObject*> Roots() const;

    template <class T>
    std::vector<T*> FindComponents(bool includeInactive = false) const {
        std::vector<T*> found;
        for (SceneObject* root : Roots())
            if (includeInactive || root->IsActive())
                for (T* component : root->GetComponentsInChildren<T>(includeInactive))
                    found.push_back(component);
        return found;
    }

    template <class T>
    T* FindComponent(bool includeInactive = false) const {
        for (SceneObject* root : Roots())
            if (includeInactive || root->IsActive())
                if (T* found = root->GetComponentInChildren<T>(includeInactive))
                    return found;
        return nullptr;
    }

    /// With the scene's name, after its objects have been created and enabled.
    Event<const std::string&> SceneLoaded;
    /// With the scene's name, each time its objects are built from its data: by PrepareScene, or by a load of a scene
    /// that was not prepared.
    Event<const std::string&> SceneBuilt;
    Event<const std::string&> SceneUnloaded;

private:
    friend class Component;
    friend class SceneObject;

    struct DoomedObject {
        Handle<SceneObject> Object;
        double Time;
    };

    /// A scene built dormant by PrepareScene, with what it was built from.
    struct PreparedScene;

    /// Reads the scene and builds its objects, dormant. Throws DataError, and then leaves nothing behind.
    std::unique_ptr<PreparedScene> BuildDormant(const std::string& name);
    /// What PrepareScene kept of the scene of that name; taken once.
    std::unique_ptr<PreparedScene> TakePrepared(const std::string& name);
    /// Destroys what PrepareScene kept: of that scene, or all.
    void DropPrepared(std::optional<std::string_view> name = std::nullopt);
    void RunRequests();
    void UnloadNow(std::list<OpenScene>::iterator scene);
    void UnloadAll();
    void Clear(OpenScene& scene);
    void EndFrame();
    void FreeTheDead();
    void Retag(SceneObject& object, const std::string& newTag);
    void TellRunningComponents(const std::function<void(Component&)>& tell) const;

    OpenScene persistent_;
    std::list<OpenScene> scenes_;
    std::vector<std::function<void()>> requests_;
    StringMap<std::vector<SceneObject*>> tagged_;
    double loadTime_ = 0;
    std::vector<std::unique_ptr<PreparedScene>> prepared_;

    std::vector<DoomedObject> doomedObjects_;
    /// Destroyed, but perhaps still on the call stack: freed at the end of the frame.
    std::vector<std::unique_ptr<SceneObject>> deadObjects_;
    std::vector<std::unique_ptr<Component>> deadComponents_;
    Subscriptions subscriptions_;
};

} // namespace zephyrant
