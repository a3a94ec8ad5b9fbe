#pragma once

#include "platform/scene/World.h"
#include "support/ApplicationTest.h"

namespace zephyrant {

/// An application whose scenes the test writes as text.
class SceneTest : public ApplicationTest {
protected:
    /// Adds a scene made of these <Object> elements to the open ones, at once. Throws DataError.
    void Load(std::string_view objects, const std::string& name = "Test") {
        WriteData("scenes/" + name + ".xml", "<Scene>" + std::string(objects) + "</Scene>");
        Service<World>().LoadSceneNow(name, SceneLoad::Additive);
    }

    /// The object at a path from a root, active or not. Throws when there is none.
    static SceneObject& At(std::string_view path) {
        SceneObject* object = Service<World>().FindByPath(path);
        return object ? *object : throw std::runtime_error("no object at " + std::string(path));
    }

    template <class T>
    static T& At(std::string_view path) {
        return At(path).RequireComponent<T>();
    }
};

} // namespace zephyrant
