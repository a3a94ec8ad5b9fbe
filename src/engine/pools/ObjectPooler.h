#pragma once

#include "platform/scene/SceneObject.h"

#include <functional>

namespace zephyrant {

/// Inactive copies of one thing, kept below an object named "<name> Pool".
class ObjectPooler {
public:
    /// Makes a new copy below the given parent.
    using Maker = std::function<SceneObject&(SceneObject& parent)>;
    using Initializer = std::function<void(SceneObject&)>;

    ObjectPooler(std::string name, Maker maker, int initialCapacity);

    /// The copy returned last, or a new one. `onInit` runs before it is activated.
    SceneObject& Pop(const Initializer& onInit = {});
    /// Does nothing for a copy that is in the pool already.
    void Push(SceneObject& copy);
    /// Destroys every copy, in use or not.
    void Clear();
    /// Takes every copy back.
    void Reset();

private:
    void MakeCopy();

    std::string name_;
    Maker maker_;
    Handle<SceneObject> parent_;
    std::vector<Handle<SceneObject>> available_;
    std::vector<Handle<SceneObject>> all_;
};

} // namespace zephyrant
