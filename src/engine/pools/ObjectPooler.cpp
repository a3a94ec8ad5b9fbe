/*
 * Hands out copies of one thing and takes them back for reuse. Every copy is listed in all_, while
 * available_ is a stack of the idle ones. MakeCopy pushes each new copy onto that stack, so Pop
 * takes new and returned copies from the same end.
 */
#include "engine/pools/ObjectPooler.h"

#include <fmt/format.h>

namespace zephyrant {

ObjectPooler::ObjectPooler(std::string name, Maker maker, int initialCapacity)
    : name_(std::move(name)), maker_(std::move(maker)), parent_(SceneObject::Create(name_ + " Pool")) {
    for (int made = 0; made < initialCapacity; ++made)
        MakeCopy();
}

void ObjectPooler::MakeCopy() {
    if (!parent_) { // It went with its scene, and the copies with it.
        parent_ = SceneObject::Create(name_ + " Pool");
        // Removes the handles of destroyed copies; the number in the next name counts on from what
        // is left.
        std::erase(all_, Handle<SceneObject>());
    }
    SceneObject& copy = maker_(*parent_);
    copy.SetName(fmt::format("{0}_[{1}]", name_, all_.size() + 1));
    all_.emplace_back(copy);
    Push(copy);
}

SceneObject& ObjectPooler::Pop(const Initializer& onInit) {
    // Idle copies may have been destroyed meanwhile. Dead handles deeper in the stack stay until
    // they reach its end.
    while (!available_.empty() && !available_.back())
        available_.pop_back();
    if (available_.empty())
        MakeCopy();
    SceneObject& copy = *available_.back();
    // Removed before onInit runs, so a Pop made inside that callback gets a different copy.
    available_.pop_back();
    if (onInit)
        onInit(copy);
    if (!copy.IsDestroyed())
        copy.SetActive(true);
    return copy;
}

void ObjectPooler::Push(SceneObject& copy) {
    // A copy listed twice would be handed to two users at once.
    if (std::ranges::count(available_, Handle<SceneObject>(copy)) > 0)
        return;
    available_.emplace_back(copy);
    copy.SetActive(false);
}

void ObjectPooler::Clear() {
    // Each list is emptied before its copies are destroyed, so a hook that calls back into the
    // pool cannot change the list being walked.
    for (auto* copies : {&available_, &all_})
        for (const Handle<SceneObject>& copy : std::exchange(*copies, {}))
            if (copy)
                copy->Destroy();
}

void ObjectPooler::Reset() {
    // Emptied first so that Push accepts every copy again, in the order of all_: the next Pop
    // gives the live copy made last. The loop walks a duplicate of all_, which hooks may change.
    available_.clear();
    for (const Handle<SceneObject>& copy : std::vector(all_))
        if (copy)
            Push(*copy);
}

} // namespace zephyrant
