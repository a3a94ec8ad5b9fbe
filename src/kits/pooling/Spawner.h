#pragma once

#include "platform/base/Strings.h"
#include "platform/scene/Component.h"
#include "platform/scene/Template.h"

#include <deque>

namespace zephyrant {

/// Implemented by components, anywhere in a pooled object, that must start each life afresh.
class IPoolListener {
public:
    /// After the object has been placed and activated; on its first spawn too.
    virtual void OnSpawned() {}
    /// While the object is still active.
    virtual void OnDespawned() {}

protected:
    ~IPoolListener() = default;
};

/// Hands out copies of templates and takes them back for reuse: `Service<Spawner>()`. Copies belong to the active
/// scene and die with it. One that came back is not handed out again before the next frame, so that callbacks still
/// under way cannot mistake its next life for the last.
class Spawner {
public:
    SceneObject& SpawnInPool(const Template& original, Vec2 position, float rotation = 0);
    /// A copy that its despawn destroys.
    SceneObject& SpawnOutsidePool(const Template& original, Vec2 position, float rotation = 0);
    /// Notifies and deactivates any object, spawned or placed in a scene. Does nothing to one that is despawned
    /// already.
    void Despawn(SceneObject& object);
    /// Despawns the object after so much game time, unless this life of it has ended by then.
    void DespawnAfter(SceneObject& object, double seconds);

private:
    struct Resting {
        Handle<SceneObject> Object;
        std::uint64_t SinceFrame;
    };

    SceneObject* TakeResting(const Template& original);

    StringMap<std::deque<Resting>> pools_;
};

class PoolMember;

/// Remembers one life of an object: tests false once it has been despawned, even if it has been spawned again.
class SpawnHandle {
public:
    SpawnHandle() = default;
    SpawnHandle(SceneObject& object);

    SceneObject* Get() const;
    explicit operator bool() const { return Get() != nullptr; }
    /// Despawns the object if this life is not over.
    void Despawn() const;

private:
    Handle<PoolMember> member_;
    std::uint32_t life_ = 0;
};

} // namespace zephyrant
