#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Template.h"

namespace zephyrant {

/// How the game spawns and despawns everything that is pooled.
namespace SceneObjectExtensions {

/// An active copy at that place, which the caller may go on to configure.
SceneObject& InstantiateInPool(const Template& obj, Vec2 position, float rotation = 0);
SceneObject& InstantiateOutsidePool(const Template& obj, Vec2 position, float rotation = 0);
/// The object leaves at once and may be handed out again: drop every reference to it but a SpawnHandle.
void Despawn(SceneObject& obj);
/// The first template of the object's TemplateCollection whose object has exactly that name; empty when there is none.
Template GetTemplate(const SceneObject& obj, std::string_view name);

} // namespace SceneObjectExtensions

namespace TransformExtensions {

void SetScaleX(SceneObject& object, float x);
/// The ancestors are tested from the nearest up; the object itself is not.
bool TrueForAnyParent(const SceneObject& object, const std::function<bool(SceneObject&)>& predicate);
bool TrueForAllParent(const SceneObject& object, const std::function<bool(SceneObject&)>& predicate);

} // namespace TransformExtensions

namespace MvcExtensions {

template <class T>
T* GetComponentFromInterface(const SceneObject& object) {
    return object.GetComponent<T>();
}

template <class T>
T* GetComponentFromInterface(const Component& component) {
    return component.GetComponent<T>();
}

/// The first T of each direct child that has one, found while the range is walked: children that come or go meanwhile
/// are seen.
template <class T>
class DirectChildComponents {
public:
    struct Iterator {
        const SceneObject* Parent;
        std::size_t Index = 0;

        T& operator*() const { return *Parent->Child(Index).GetComponent<T>(); }
        Iterator& operator++() { return *this = SkipLacking(Parent, Index + 1); }
        bool operator==(std::default_sentinel_t) const { return Index >= Parent->ChildCount(); }
    };

    explicit DirectChildComponents(const SceneObject& parent) : parent_(&parent) {}
    Iterator begin() const { return SkipLacking(parent_, 0); }
    std::default_sentinel_t end() const { return {}; }

private:
    static Iterator SkipLacking(const SceneObject* parent, std::size_t index) {
        while (index < parent->ChildCount() && !parent->Child(index).GetComponent<T>())
            ++index;
        return {parent, index};
    }

    const SceneObject* parent_;
};

template <class T>
DirectChildComponents<T> GetComponentsInDirectChildren(const SceneObject& object) {
    return DirectChildComponents<T>(object);
}

} // namespace MvcExtensions

} // namespace zephyrant
