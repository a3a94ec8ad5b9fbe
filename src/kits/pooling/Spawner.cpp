/*
 * Marks each object it handles with a member component that holds its origin, its template and a
 * count of its ended lives. Spawning reuses a resting copy or makes one, activates it and then
 * notifies its listeners. Despawning notifies first, then deactivates, and the origin decides
 * whether the object is destroyed, queued for reuse or merely left inactive. Handles compare the
 * count to tell one life from the next.
 */
#include "kits/pooling/Spawner.h"

namespace zephyrant {

/// What the spawner knows of an object that it has handled.
class PoolMember : public Component {
public:
    enum class Kind { Placed, Pooled, Unpooled };

    // Stays Placed for an object that the spawner did not make; its despawn only deactivates it.
    Kind Origin = Kind::Placed;
    Template Original;
    // Put back at reuse, since a life may have changed the scale, by mirroring for example.
    Vec2 OriginalScale{1};
    /// Counts the despawns.
    std::uint32_t Life = 0;
    bool IsDespawned = false;

    /// A placed object may be brought back by simply activating it.
    void OnEnable() override { IsDespawned = false; }
};

namespace {

SceneObject& MakeCopy(const Template& original, Vec2 position, float rotation, PoolMember::Kind origin) {
    const auto mark = [&](SceneObject& copy) {
        auto& member = copy.AddComponent<PoolMember>();
        member.Origin = origin;
        member.Original = original;
        member.OriginalScale = copy.LocalScale();
    };
    return original.Instantiate({.Position = position, .Rotation = rotation, .Prepare = mark});
}

void Notify(SceneObject& object, void (IPoolListener::*notification)()) {
    // The cast to a reference throws for a listener that is not also a Component.
    for (IPoolListener* listener : object.GetComponentsInChildren<IPoolListener>(true))
        dynamic_cast<Component&>(*listener).Guard([&] { (listener->*notification)(); });
}

SceneObject& BringToLife(SceneObject& object) {
    // Activation clears IsDespawned through OnEnable, so a handle made in OnSpawned already tests
    // true.
    object.SetActive(true);
    Notify(object, &IPoolListener::OnSpawned);
    return object;
}

} // namespace

SceneObject& Spawner::SpawnInPool(const Template& original, Vec2 position, float rotation) {
    SceneObject* copy = TakeResting(original);
    if (!copy)
        return BringToLife(MakeCopy(original, position, rotation, PoolMember::Kind::Pooled));
    copy->SetLocalScale(copy->RequireComponent<PoolMember>().OriginalScale);
    copy->SetLocalPosition(position);
    copy->SetLocalRotation(rotation);
    return BringToLife(*copy);
}

SceneObject& Spawner::SpawnOutsidePool(const Template& original, Vec2 position, float rotation) {
    return BringToLife(MakeCopy(original, position, rotation, PoolMember::Kind::Unpooled));
}

void Spawner::Despawn(SceneObject& object) {
    if (object.IsDestroyed())
        return;
    auto& member = object.GetOrAddComponent<PoolMember>();
    // Set before the listeners run, so that a despawn from within OnDespawned returns here instead
    // of recursing.
    if (std::exchange(member.IsDespawned, true))
        return;
    ++member.Life;
    Notify(object, &IPoolListener::OnDespawned);
    object.SetActive(false);
    if (member.Origin == PoolMember::Kind::Unpooled) {
        object.Destroy();
    } else if (member.Origin == PoolMember::Kind::Pooled) {
        // Without a parent, the local position set at reuse is the position in the world.
        if (object.Parent())
            object.SetParent(nullptr, false);
        pools_[member.Original.Name()].push_back({object, GameClock().Frame()});
    }
}

void Spawner::DespawnAfter(SceneObject& object, double seconds) {
    // Deactivation stops the member's routines, so the timer cannot reach a later life.
    object.GetOrAddComponent<PoolMember>().CallAfter(seconds, [this, &object] { Despawn(object); });
}

SceneObject* Spawner::TakeResting(const Template& original) {
    auto& pool = pools_[original.Name()];
    // The oldest comes first, so one that is too recent ends the search. In frame 10, a copy
    // queued in frame 9 may go, but one queued in frame 10 waits.
    while (!pool.empty() && pool.front().SinceFrame < GameClock().Frame()) {
        SceneObject* object = pool.front().Object.Get();
        pool.pop_front();
        // A copy that was destroyed or activated by others while it rested is dropped from the
        // queue.
        if (object && !object->IsActive())
            return object;
    }
    return nullptr;
}

SpawnHandle::SpawnHandle(SceneObject& object)
    : member_(object.GetOrAddComponent<PoolMember>()), life_(member_ ? member_->Life : 0) {}

SceneObject* SpawnHandle::Get() const {
    // The count rules out a later life; the flag rules out a handle made from an object already
    // despawned.
    return member_ && member_->Life == life_ && !member_->IsDespawned ? &member_->Object() : nullptr;
}

void SpawnHandle::Despawn() const {
    if (SceneObject* object = Get())
        Service<Spawner>().Despawn(*object);
}

} // namespace zephyrant
