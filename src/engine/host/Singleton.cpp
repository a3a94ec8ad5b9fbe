/*
 * Chooses, creates and retires the single instance of a component type. Constructors add each
 * component to a list of handles, Active filters that list, and Instance takes its choice from the
 * result under the lock.
 */
#include "engine/host/Singleton.h"

#include "engine/editor/Editor.h"
#include "engine/host/Debugger.h"
#include "platform/base/TypeName.h"
#include "platform/scene/World.h"

namespace zephyrant {

Component& SingletonState::Instance(const std::type_info& type, Component& (*create)(SceneObject&)) {
    const std::scoped_lock lock(mutex_);
    std::vector<Component*> active = Active();
    if (instance_) {
        if (active.size() > 1) {
            // The instance may be inactive and so not in the list, in which case nothing is
            // erased. Either way at least one rival is left for back().
            std::erase(active, instance_.Get());
            active.back()->Object().DestroyNow();
        }
        return *instance_;
    }
    // Hooks that run during creation can call Instance again before this assignment. The
    // constructor has already registered the component, so the inner call finds it in Active
    // instead of creating another.
    instance_ = active.empty() ? create(SceneObject::Create("QuillonEngine." + TypeName(type))) : *active.front();
    if (active.size() > 1)
        Debugger::LogError("[Singleton]- There should never be more than 1 singleton! ");
    else if (!Editor::IsEditMode()) // Edited scenes are opened and closed by the editor, never loaded.
        Service<World>().KeepAcrossScenes(instance_->Object());
    return *instance_;
}

void SingletonState::DestroyInstance() {
    if (instance_)
        instance_->Object().Destroy();
}

std::vector<Component*> SingletonState::Active() {
    // Expired handles go first because the loop dereferences each one. Components on inactive
    // objects stay registered but are not returned.
    std::erase_if(all_, [](const Handle<Component>& component) { return !component; });
    std::vector<Component*> active;
    for (const Handle<Component>& component : all_)
        if (component->Object().IsActiveInHierarchy())
            active.push_back(component.Get());
    return active;
}

} // namespace zephyrant
