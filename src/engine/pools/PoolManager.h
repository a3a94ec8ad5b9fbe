#pragma once

#include "engine/host/Singleton.h"
#include "engine/pools/ObjectPooler.h"
#include "platform/scene/Template.h"

#include <map>

namespace zephyrant {

enum class Space { World, Self };

/// The library's pools, one for each name of a template's object. A scene change through the host empties them.
class PoolManager : public Singleton<PoolManager> {
public:
    static constexpr int InitialCapacity = 10;

    static SceneObject& Pop(const Template& source, const ObjectPooler::Initializer& onInit);
    static SceneObject& Pop(const Template& source, Vec2 position = Vec2(0), float rotation = 0,
                            Space space = Space::World);
    /// From the pool of that name; null, with a message, when there is none.
    static SceneObject* Pop(std::string_view tag, const ObjectPooler::Initializer& onInit);
    static SceneObject* Pop(std::string_view tag, Vec2 position = Vec2(0), float rotation = 0,
                            Space space = Space::World);
    /// An object that no pool is named after gets a new pool, which makes copies of the object as it is at the time.
    static void Push(const Handle<SceneObject>& target);

    static void ResetPoolWithTag(std::string_view tag);
    static void ResetAllPools();
    /// The pools stay, empty.
    static void ClearAllPools();

    void OnCreate() override;

private:
    static ObjectPooler* FindPool(std::string_view tag);

    std::map<std::string, ObjectPooler, std::less<>> poolers_;
};

} // namespace zephyrant
