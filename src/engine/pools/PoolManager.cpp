/*
 * Lends out copies of objects and takes them back through one ObjectPooler per name, all held in
 * the singleton's map. Taking by template makes the pool when it is first needed, taking by tag
 * only finds one that exists, and Push makes a missing one from the object itself. The overloads
 * with a position wrap it in an initializer and pass it on to the others.
 */
#include "engine/pools/PoolManager.h"

#include "engine/host/Quillon.h"
#include "platform/scene/TypeBuilder.h"

namespace zephyrant {

ZEPHYRANT_COMPONENT(PoolManager);

namespace {

// The values are captured by copy, so the initializer may outlive the call that made it.
ObjectPooler::Initializer Placing(Vec2 position, float rotation, Space space) {
    return [=](SceneObject& copy) {
        if (space == Space::Self) {
            copy.SetLocalPosition(position);
            copy.SetLocalRotation(rotation);
        } else {
            copy.SetPosition(position);
            copy.SetRotation(rotation);
        }
    };
}

/// Copies come into the pool asleep, and wake when they are taken from it.
void Dormant(SceneObject& copy) {
    copy.SetActive(false);
}

/// "Bullet" for "Bullet_[3]".
std::string PoolNameOf(const std::string& objectName) {
    // Only the last underscore counts, so "Big_Bullet_[3]" gives "Big_Bullet". With a closing
    // bracket but no underscore, rfind gives npos and the name stays whole.
    return objectName.ends_with(']') ? objectName.substr(0, objectName.rfind('_')) : objectName;
}

} // namespace

void PoolManager::OnCreate() {
    Keep(Quillon::OnSceneChanged().Subscribe(ClearAllPools));
}

SceneObject& PoolManager::Pop(const Template& source, const ObjectPooler::Initializer& onInit) {
    const auto maker = [source](SceneObject& parent) -> SceneObject& {
        return source.Instantiate({.Parent = &parent, .Prepare = Dormant});
    };
    const std::string& name = source.ObjectName();
    // When the name is already there, try_emplace leaves the pool and its maker alone, so
    // templates whose objects share a name share the pool of the first.
    return Instance().poolers_.try_emplace(name, name, maker, InitialCapacity).first->second.Pop(onInit);
}

SceneObject& PoolManager::Pop(const Template& source, Vec2 position, float rotation, Space space) {
    return Pop(source, Placing(position, rotation, space));
}

SceneObject* PoolManager::Pop(std::string_view tag, const ObjectPooler::Initializer& onInit) {
    ObjectPooler* pool = FindPool(tag);
    return pool ? &pool->Pop(onInit) : nullptr;
}

SceneObject* PoolManager::Pop(std::string_view tag, Vec2 position, float rotation, Space space) {
    return Pop(tag, Placing(position, rotation, space));
}

void PoolManager::Push(const Handle<SceneObject>& target) {
    if (!target)
        return;
    const std::string name = PoolNameOf(target->Name());
    auto& poolers = Instance().poolers_;
    if (!poolers.contains(name)) {
        // The maker holds a handle and not a reference, so it can tell at each copy whether the
        // original still exists.
        const auto maker = [name, original = target](SceneObject& parent) -> SceneObject& {
            if (!original)
                throw std::runtime_error(fmt::format("the object that the pool {} copies is gone", name));
            return CopyObject(*original, {.Parent = &parent, .Prepare = Dormant});
        };
        poolers.try_emplace(name, name, maker, InitialCapacity);
    }
    poolers.at(name).Push(*target);
}

ObjectPooler* PoolManager::FindPool(std::string_view tag) {
    PoolManager& manager = Instance();
    // The map's std::less<> compares a string_view with the keys directly, without building a
    // string.
    if (const auto found = manager.poolers_.find(tag); found != manager.poolers_.end())
        return &found->second;
    Debugger::LogError("There is no pool for the GameObject {0} ", std::as_const(manager.Object()), tag);
    return nullptr;
}

void PoolManager::ResetPoolWithTag(std::string_view tag) {
    if (ObjectPooler* pool = FindPool(tag))
        pool->Reset();
}

void PoolManager::ResetAllPools() {
    for (auto& [name, pool] : Instance().poolers_)
        pool.Reset();
}

void PoolManager::ClearAllPools() {
    for (auto& [name, pool] : Instance().poolers_)
        pool.Clear();
}

} // namespace zephyrant
