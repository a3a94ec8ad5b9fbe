#pragma once

#include "platform/base/Handle.h"
#include "platform/base/Math.h"
#include "platform/scene/Layer.h"

#include <memory>
#include <string>
#include <vector>

namespace zephyrant {

class Component;
struct OpenScene;

/// Which of the hooks that run every frame a component type has; the others cost it nothing.
struct FrameHooks {
    bool PhysicsStep = false;
    bool Update = false;
    bool LateUpdate = false;

    template <class T>
    static constexpr FrameHooks Of() {
        using Inherited = void (Component::*)();
        // clang-format off
        return {!requires { { &T::OnPhysicsStep } -> std::same_as<Inherited>; },
                !requires { { &T::OnUpdate } -> std::same_as<Inherited>; },
                !requires { { &T::OnLateUpdate } -> std::same_as<Inherited>; }};
// clang-format on
} // namespace zephyrant
}
;

/// A named node of a scene with a place in the plane (y up, degrees anticlockwise) and a list of components.
/// Pointers and references to objects and components are good until the end of the frame; keep a Handle for longer.
class SceneObject final : public HandleTarget {
public:
    /// A new active object below the parent, or at the root of the active scene.
    static SceneObject& Create(std::string name, SceneObject* parent = nullptr);
    ~SceneObject();

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    /// The names from the root down, joined by "/".
    std::string Path() const;
    const std::string& Tag() const { return tag_; }
    void SetTag(std::string tag);
    Layer GetLayer() const { return layer_; }
    void SetLayer(Layer layer) { layer_ = layer; }

    /// The object's own switch.
    bool IsActive() const { return active_; }
    bool IsActiveInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);

    /// With all below it, at the end of the frame in which the delay (game time) is over.
    void Destroy(double afterSeconds = 0);
    void DestroyNow();

    SceneObject* Parent() const { return parent_; }
    SceneObject& Root();
    /// Null makes it a root of the scene it is in. It becomes the last child.
    void SetParent(SceneObject* parent, bool keepWorldPlace = true);
    /// Also true for the object itself.
    bool IsWithin(const SceneObject& ancestor) const;
    std::size_t ChildCount() const { return children_.size(); }
    SceneObject& Child(std::size_t index) const { return *children_.at(index); }
    /// A copy, so the hierarchy may change while it is walked.
    std::vector<SceneObject*> Children() const;
    /// The object and all below it, each before its children.
    std::vector<SceneObject*> Subtree(bool includeInactive = true);
    std::size_t SiblingIndex() const;
    /// Follows child names, "." and "..", active or not.
    SceneObject* Find(std::string_view path);
    /// As Find, but throws when nothing is there.
    SceneObject& Require(std::string_view path);
    const OpenScene& GetScene() const;

    Vec2 LocalPosition() const { return localPosition_; }
    float LocalRotation() const { return localRotation_; }
    /// A negative x mirrors.
    Vec2 LocalScale() const { return localScale_; }
    void SetLocalPosition(Vec2 position);
    void SetLocalRotation(float degrees);
    void SetLocalScale(Vec2 scale);
    Vec2 Position() const { return LocalToWorld().Origin; }
    float Rotation() const;
    /// The product of the scales from the root down.
    Vec2 Scale() const;
    void SetPosition(Vec2 position);
    void SetRotation(float degrees);
    void Translate(Vec2 worldOffset) { SetPosition(Position() + worldOffset); }
    const Affine& LocalToWorld() const { return isPlaceStale_ ? UpdatePlace() : localToWorld_; }
    /// Differs from its last value if the object or an ancestor has moved, turned or been scaled since.
    std::uint32_t PlaceVersion() const { return LocalToWorld(), placeVersion_; }
    /// Asks the processor for what moving the object reads, so that a loop over many can wait for all at once.
    void PrefetchPlace() const {
        __builtin_prefetch(&children_);
        __builtin_prefetch(&isPlaceStale_);
    }

    /// Shifts where the object and all below it are drawn, in world units: how bodies glide between physics steps.
    void SetDrawOffset(Vec2 offset) { drawOffset_ = offset; }
    /// LocalToWorld with the draw offsets of the object and its ancestors.
    Affine DrawTransform() const;

    /// The component is created and enabled at once on an active object; `configure(T&)` runs before that.
    template <class T>
    T& AddComponent(auto&& configure) {
        auto owned = std::make_unique<T>();
        T& component = *owned;
        Attach(std::move(owned), FrameHooks::Of<T>());
        configure(component);
        Wake(component);
        return component;
    }

    template <class T>
    T& AddComponent() {
        return AddComponent<T>([](T&) {});
    }

    std::size_t ComponentCount() const { return components_.size(); }

    /// The first component that is a T, which may be an interface.
    template <class T>
    T* GetComponent() const {
        for (const auto& component : components_)
            if (T* found = dynamic_cast<T*>(component.get()))
                return found;
        return nullptr;
    }

    template <class T>
    T& RequireComponent() const {
        if (T* found = GetComponent<T>())
            return *found;
        ThrowMissing(typeid(T));
    }

    template <class T>
    T& GetOrAddComponent() {
        T* found = GetComponent<T>();
        return found ? *found : AddComponent<T>();
    }

    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> found;
        AppendComponents(found);
        return found;
    }

    /// Searches the object itself and then its ancestors.
    template <class T>
    T* GetComponentInParent() const {
        T* found = GetComponent<T>();
        return found || !parent_ ? found : parent_->GetComponentInParent<T>();
    }

    /// Searches the object itself and then all below it.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        T* found = GetComponent<T>();
        for (std::size_t i = 0; !found && i < children_.size(); ++i)
            if (includeInactive || children_[i]->active_)
                found = children_[i]->GetComponentInChildren<T>(includeInactive);
        return found;
    }

    /// As GetComponentInChildren, but throws when there is none: for a part that the object's own data puts there, and
    /// that may still have been destroyed since.
    template <class T>
    T& RequireComponentInChildren(bool includeInactive = false) const {
        if (T* found = GetComponentInChildren<T>(includeInactive))
            return *found;
        ThrowMissing(typeid(T), " on or below it");
    }

    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) {
        std::vector<T*> found;
        for (const SceneObject* object : Subtree(includeInactive))
            object->AppendComponents(found);
        return found;
    }

private:
    friend class Component;
    friend class SceneBuilder;
    friend class World;
    using List = std::vector<std::unique_ptr<SceneObject>>;

    explicit SceneObject(std::string name);
    /// An object that stays dormant, whatever its switch says, until RefreshActivity.
    static SceneObject& CreateDormant(std::string name, SceneObject* parent, OpenScene* scene);

    template <class T>
    void AppendComponents(std::vector<T*>& found) const {
        for (const auto& component : components_)
            if (T* match = dynamic_cast<T*>(component.get()))
                found.push_back(match);
    }

    void Attach(std::unique_ptr<Component> component, FrameHooks hooks);
    static void Wake(Component& component);
    void Release(Component& component);
    [[noreturn]] void ThrowMissing(const std::type_info& type, std::string_view where = {}) const;

    List& Siblings() const;
    std::unique_ptr<SceneObject> Detach();
    void MoveTo(SceneObject* parent, OpenScene* scene);
    void RefreshActivity();
    void PropagateActivity(std::vector<Component*>& affected);
    static void NotifyActivity(const std::vector<Component*>& affected);
    void MarkPlaceStale();
    const Affine& UpdatePlace() const;

    std::string name_;
    std::string tag_;
    SceneObject* parent_ = nullptr;
    /// Set on roots only.
    OpenScene* scene_ = nullptr;
    List children_;
    std::vector<std::unique_ptr<Component>> components_;

    Vec2 localPosition_{0};
    Vec2 localScale_{1};
    float localRotation_ = 0;
    Vec2 drawOffset_{0};
    mutable Affine localToWorld_;
    mutable std::uint32_t placeVersion_ = 0;
    /// While this is set, it is set on everything below too.
    mutable bool isPlaceStale_ = true;

    Layer layer_ = Layer::Default;
    bool active_ = true;
    bool activeInHierarchy_ = false;
    bool destroying_ = false;
};
}
