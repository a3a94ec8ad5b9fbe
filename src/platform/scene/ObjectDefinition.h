#pragma once

#include "platform/scene/TypeInfo.h"

namespace zephyrant {

struct ComponentDefinition {
    const TypeInfo* Type = nullptr;
    /// The fields, with the overrides of every extending template merged in.
    DataNode Fields;
    bool IsEnabled = true;
};

/// An object as its files describe it, with its template already merged in.
struct ObjectDefinition {
    std::string Name;
    Vec2 Position{0};
    float Rotation = 0;
    Vec2 Scale{1};
    bool IsActive = true;
    std::string Tag;
    Layer ObjectLayer = Layer::Default;
    std::vector<ComponentDefinition> Components;
    std::vector<ObjectDefinition> Children;
    /// The objects that it makes, itself and all below it.
    std::size_t ObjectCount = 1;
    /// The points of the outlines and paths that its components are given, its own and those of all below it.
    std::size_t PointCount = 0;
    /// The levels of objects that it makes, 1 for itself alone. It never shrinks as the object is read, so that a child
    /// replaced by a smaller one keeps what the first reached.
    int Depth = 1;

    /// From an <Object> element. Throws DataError.
    static ObjectDefinition Read(const DataNode& element);
};

struct SceneDefinition {
    std::vector<ObjectDefinition> Objects;
    /// Its objects are kept across scenes from the start.
    bool IsPersistent = false;
    /// The file, so that a scene can be refused by it.
    SourceLocation Where;

    /// From a <Scene> element. Throws DataError.
    static SceneDefinition Read(const DataNode& element);
};

} // namespace zephyrant
