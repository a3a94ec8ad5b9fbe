/*
 * Keeps the tree of objects: who owns each, where it hangs and whether it is active. An object is
 * owned by its parent's children_ or, for a root, by its scene's Roots, and Siblings picks the
 * right list. Activity changes in two passes: PropagateActivity updates the flags and collects the
 * components concerned, then NotifyActivity calls them. What is destroyed moves to lists in World
 * instead of being freed here.
 */
#include "platform/scene/SceneObject.h"

#include "platform/base/TypeName.h"
#include "platform/scene/World.h"

namespace zephyrant {

namespace {

template <class T>
auto PlaceOf(std::vector<std::unique_ptr<T>>& list, const T* member) {
    return std::find_if(list.begin(), list.end(), [&](const auto& owned) { return owned.get() == member; });
}

template <class T>
std::unique_ptr<T> Take(std::vector<std::unique_ptr<T>>& list, const T* member) {
    // The member must be in the list, as the place found is used without a check.
    const auto place = PlaceOf(list, member);
    std::unique_ptr<T> taken = std::move(*place);
    list.erase(place);
    return taken;
}

// The first object is added whatever its switch says. An inactive child is left out together with
// its whole branch, even if objects further down are switched on.
void AppendSubtree(SceneObject& object, bool includeInactive, std::vector<SceneObject*>& objects) {
    objects.push_back(&object);
    for (std::size_t i = 0; i < object.ChildCount(); ++i)
        if (includeInactive || object.Child(i).IsActive())
            AppendSubtree(object.Child(i), includeInactive, objects);
}

} // namespace

SceneObject::SceneObject(std::string name) : name_(std::move(name)) {}
SceneObject::~SceneObject() = default;

SceneObject& SceneObject::Create(std::string name, SceneObject* parent) {
    SceneObject& object = CreateDormant(std::move(name), parent, nullptr);
    object.RefreshActivity();
    return object;
}

SceneObject& SceneObject::CreateDormant(std::string name, SceneObject* parent, OpenScene* scene) {
    std::unique_ptr<SceneObject> object(new SceneObject(std::move(name)));
    object->parent_ = parent;
    // Objects below a parent keep a null scene_ and find their scene through the root.
    if (!parent)
        object->scene_ = scene ? scene : &Service<World>().ActiveScene();
    List& siblings = object->Siblings();
    return *siblings.emplace_back(std::move(object));
}

std::string SceneObject::Path() const {
    return parent_ ? parent_->Path() + "/" + name_ : name_;
}

void SceneObject::SetTag(std::string tag) {
    // Called while tag_ still holds the old tag, so that World can see both the old and the new
    // one.
    Service<World>().Retag(*this, tag);
    tag_ = std::move(tag);
}

void SceneObject::SetActive(bool active) {
    if (std::exchange(active_, active) != active)
        RefreshActivity();
}

void SceneObject::Destroy(double afterSeconds) {
    Service<World>().doomedObjects_.push_back({this, GameClock().Time() + afterSeconds});
}

void SceneObject::DestroyNow() {
    // The hooks called below may ask for the same destruction again; destroying_ makes that second
    // call return at once.
    if (IsDestroyed() || std::exchange(destroying_, true))
        return;
    // With destroying_ set, the object counts as inactive, so all below it is switched off before
    // any component is told of its destruction.
    RefreshActivity();
    for (Component* component : GetComponentsInChildren<Component>(true))
        component->NotifyDestroy();
    // The tree is walked afresh because the hooks may have changed it. Handles are invalidated
    // only after the loop above has notified the components, so the hooks there can still use
    // them.
    for (SceneObject* object : Subtree()) {
        for (Component* component : object->GetComponents<Component>())
            component->Retire();
        object->SetTag({});
        object->InvalidateHandles();
    }
    World& world = Service<World>();
    // Detach finds the owning list through parent_ and scene_, so both may change only afterwards.
    world.deadObjects_.push_back(Detach());
    parent_ = nullptr;
    // Gives the dead object a scene to name, since GetScene dereferences scene_ when there is no
    // parent. It is not added to that scene's Roots.
    scene_ = &world.persistent_;
}

SceneObject& SceneObject::Root() {
    return parent_ ? parent_->Root() : *this;
}

void SceneObject::SetParent(SceneObject* parent, bool keepWorldPlace) {
    if (parent && parent->IsWithin(*this))
        throw std::logic_error(Path() + " cannot be put below itself");
    if (destroying_ || IsDestroyed() || (parent && parent->IsDestroyed()))
        return;
    // The world place depends on the old parent, so it is read before the move.
    const Vec2 position = Position();
    const float rotation = Rotation();
    const Vec2 scale = Scale();
    // The scene is taken from the old root, which keeps an object that becomes a root in the scene
    // it was in.
    MoveTo(parent, Root().scene_);
    if (keepWorldPlace) {
        const Vec2 outer = parent ? parent->Scale() : Vec2(1);
        SetPosition(position);
        SetRotation(rotation);
        // A world scale of (2, 2) below a parent of scale (4, 1) becomes a local scale of (0.5,
        // 2). If the parent's scale is 0 on either axis there is nothing to divide by, and the
        // local scale stays as it was.
        if (outer.x != 0 && outer.y != 0)
            SetLocalScale(scale / outer);
    }
    // The new parent may be active where the old one was not, or the reverse.
    RefreshActivity();
}

bool SceneObject::IsWithin(const SceneObject& ancestor) const {
    return this == &ancestor || (parent_ && parent_->IsWithin(ancestor));
}

std::vector<SceneObject*> SceneObject::Children() const {
    std::vector<SceneObject*> children;
    children.reserve(children_.size());
    for (const auto& child : children_)
        children.push_back(child.get());
    return children;
}

std::vector<SceneObject*> SceneObject::Subtree(bool includeInactive) {
    std::vector<SceneObject*> objects;
    AppendSubtree(*this, includeInactive, objects);
    return objects;
}

std::size_t SceneObject::SiblingIndex() const {
    return static_cast<std::size_t>(PlaceOf(Siblings(), this) - Siblings().begin());
}

SceneObject* SceneObject::Find(std::string_view path) {
    if (path.empty())
        return this;
    const std::string_view step = path.substr(0, path.find('/'));
    // "Arm/Hand" splits into "Arm" and "Hand". For "Hand" alone the step is the whole path, and
    // the min keeps the start at the path's end, so the rest is empty and the next call returns
    // the object it has reached.
    const std::string_view rest = path.substr(std::min(step.size() + 1, path.size()));
    if (step == ".")
        return Find(rest);
    // Going up from a root finds nothing.
    if (step == "..")
        return parent_ ? parent_->Find(rest) : nullptr;
    // The first child of that name decides. If the rest of the path is not below it, later
    // siblings of the same name are not tried.
    for (const auto& child : children_)
        if (child->name_ == step)
            return child->Find(rest);
    return nullptr;
}

SceneObject& SceneObject::Require(std::string_view path) {
    if (SceneObject* found = Find(path))
        return *found;
    throw std::runtime_error(fmt::format("{} has no \"{}\"", Path(), path));
}

const OpenScene& SceneObject::GetScene() const {
    return parent_ ? parent_->GetScene() : *scene_;
}

// Only links the component to the object. Its hooks wait for Wake or for the next change of
// activity.
void SceneObject::Attach(std::unique_ptr<Component> component, FrameHooks hooks) {
    component->object_ = this;
    component->hooks_ = hooks;
    components_.push_back(std::move(component));
}

void SceneObject::Wake(Component& component) {
    component.Create();
    component.Refresh();
}

void SceneObject::Release(Component& component) {
    // The component is moved, not freed, so it still exists when this returns to code of its own.
    Service<World>().deadComponents_.push_back(Take(components_, &component));
}

void SceneObject::ThrowMissing(const std::type_info& type, std::string_view where) const {
    throw std::runtime_error(fmt::format("{} has no {}{}", Path(), TypeName(type), where));
}

SceneObject::List& SceneObject::Siblings() const {
    return parent_ ? parent_->children_ : scene_->Roots;
}

std::unique_ptr<SceneObject> SceneObject::Detach() {
    return Take(Siblings(), this);
}

void SceneObject::MoveTo(SceneObject* parent, OpenScene* scene) {
    // `self` owns the object while it is in neither list. Detach has to come before parent_
    // changes, or Siblings would name the wrong list.
    auto self = Detach();
    parent_ = parent;
    scene_ = parent ? nullptr : scene;
    Siblings().push_back(std::move(self));
    MarkPlaceStale();
}

void SceneObject::RefreshActivity() {
    std::vector<Component*> affected;
    PropagateActivity(affected);
    NotifyActivity(affected);
}

void SceneObject::PropagateActivity(std::vector<Component*>& affected) {
    const bool active = active_ && !destroying_ && (!parent_ || parent_->activeInHierarchy_);
    // Everything below depends on this flag, so when it stays the same the branch needs no visit.
    if (std::exchange(activeInHierarchy_, active) == active)
        return;
    // An object's components go in before those of its children, and NotifyActivity keeps that
    // order.
    for (const auto& component : components_)
        affected.push_back(component.get());
    for (const auto& child : children_)
        child->PropagateActivity(affected);
}

void SceneObject::NotifyActivity(const std::vector<Component*>& affected) {
    // Any hook may switch or destroy any of these again, so each step looks at the state as it is by then.
    for (Component* component : affected) {
        if (component->Object().activeInHierarchy_)
            component->Create();
        else
            component->StopAllRoutines();
    }
    // A separate loop, so that the pass above has gone through all the components before the first
    // Refresh.
    for (Component* component : affected)
        component->Refresh();
}

} // namespace zephyrant
