/*
 * Keeps the open scenes and carries out loads, unloads and destruction at fixed points of the
 * frame. Loads and unloads are queued and run at frame start; doomed objects go at frame end, and
 * whatever was destroyed is freed after them. A load takes a scene prepared earlier or builds one
 * dormant, moves its roots into an open scene and only then wakes them. Because building comes
 * before unloading, a scene that fails to build leaves the open ones untouched.
 */
#include "platform/scene/World.h"

#include "platform/base/ScopeExit.h"
#include "platform/scene/ComponentScheduler.h"
#include "platform/scene/RoutineRunner.h"
#include "platform/scene/SceneBuilder.h"
#include "platform/scene/SceneLibrary.h"

namespace zephyrant {

namespace {

// Depth first; an inactive object hides everything below it. A match by name whose `rest` leads to
// nothing active does not end the search: with two objects named A, "A/B" finds the one that has
// an active B.
SceneObject* FindActive(SceneObject& object, std::string_view name, std::string_view rest, bool searchBelow) {
    if (!object.IsActiveInHierarchy())
        return nullptr;
    if (object.Name() == name)
        if (SceneObject* found = object.Find(rest); found && found->IsActiveInHierarchy())
            return found;
    for (std::size_t i = 0; searchBelow && i < object.ChildCount(); ++i)
        if (SceneObject* found = FindActive(object.Child(i), name, rest, true))
            return found;
    return nullptr;
}

// "/a/b/c" gives "a" and "b/c". For "a" the rest would start at 2, past the end, where substr
// throws; the minimum brings it back to 1 and the rest is empty.
std::pair<std::string_view, std::string_view> SplitFirstStep(std::string_view path) {
    if (path.starts_with('/'))
        path.remove_prefix(1);
    const std::string_view first = path.substr(0, path.find('/'));
    return {first, path.substr(std::min(first.size() + 1, path.size()))};
}

} // namespace

struct World::PreparedScene {
    std::shared_ptr<const SceneDefinition> Definition;
    /// Its dormant objects, in a scene that nothing else sees.
    OpenScene Scene;
    SceneBuilder Builder;
};

SceneObject* OpenScene::FindByPath(std::string_view path) const {
    const auto [name, rest] = SplitFirstStep(path);
    for (const auto& root : Roots)
        if (root->Name() == name)
            return root->Find(rest);
    return nullptr;
}

World::World() {
    Application& application = Application::Current();
    subscriptions_ += application.On(Phase::FrameStart).Subscribe([this] { RunRequests(); });
    subscriptions_ += application.On(Phase::FrameEnd).Subscribe([this] { EndFrame(); });
    subscriptions_ += application.PauseChanged.Subscribe(
        [this](bool paused) { TellRunningComponents([&](Component& component) { component.OnPause(paused); }); });
    subscriptions_ += application.Quitting.Subscribe([this] { TellRunningComponents(&Component::OnQuit); });
    subscriptions_ += application.ShuttingDown.Subscribe([this] {
        DropPrepared();
        // An object may make another as it is destroyed.
        while (!Roots().empty()) {
            UnloadAll();
            Clear(persistent_);
        }
        FreeTheDead();
    });
    // Made now, so that they come after the scene requests and before other systems in their phases.
    Service<ComponentScheduler>();
    Service<RoutineRunner>();
}

// Defined here because destroying `prepared_` needs the complete PreparedScene.
World::~World() = default;

void World::LoadScene(std::string name, SceneLoad mode) {
    requests_.emplace_back([this, name = std::move(name), mode] { LoadSceneNow(name, mode); });
}

void World::LoadSceneNow(const std::string& name, SceneLoad mode) {
    std::unique_ptr<PreparedScene> prepared = TakePrepared(name);
    if (!prepared)
        prepared = BuildDormant(name);
    const SceneDefinition* definition = prepared->Definition.get();
    OpenScene& loading = prepared->Scene;
    SceneBuilder& builder = prepared->Builder;

    // A persistent scene replaces nothing: its roots join those kept across scenes, and neither
    // the open scenes nor `loadTime_` change.
    if (mode == SceneLoad::Replace && !definition->IsPersistent)
        UnloadAll();
    OpenScene* scene = &persistent_;
    if (!definition->IsPersistent) {
        // What was made while no scene was open goes with the next one.
        scene = !scenes_.empty() && scenes_.back().Name.empty() ? &scenes_.back() : &scenes_.emplace_back();
        scene->Name = name;
        loadTime_ = GameClock().Time();
    }
    while (!loading.Roots.empty())
        loading.Roots.front()->MoveTo(nullptr, scene);
    // Woken only after the move, so that components starting up already find their objects through
    // the world's lookups.
    builder.Activate();
    SceneLoaded.Raise(name);
}

void World::PrepareScene(const std::string& name, const SceneCheck& check, Trial trial) {
    std::unique_ptr<PreparedScene> prepared = BuildDormant(name);
    // Unless kept for the load, destroyed again, as when the check refuses the scene.
    const ScopeExit destroy([&] {
        if (prepared)
            Clear(prepared->Scene);
    });
    try {
        if (check)
            check(prepared->Scene);
    } catch (const std::exception& refusal) {
        prepared->Definition->Where.Fail(refusal.what());
    }
    // A mere check leaves even a kept trial of the same scene in place.
    if (trial == Trial::Destroyed)
        return;
    // A refused scene leaves what was kept before: the scene chosen before it is still on its way.
    if (trial == Trial::Kept)
        DropPrepared();
    else
        DropPrepared(name);
    // With A and B kept, preparing C as Kept leaves C alone, as KeptBeside all three. Preparing B
    // again as KeptBeside replaces the old B, so a name is held at most once.
    prepared_.push_back(std::move(prepared));
}

std::unique_ptr<World::PreparedScene> World::BuildDormant(const std::string& name) {
    auto built = std::make_unique<PreparedScene>();
    built->Definition = std::make_shared<const SceneDefinition>(Service<SceneLibrary>().ReadScene(name));
    built->Scene.Name = name;
    // Raised once the file has been read: an unreadable scene raises nothing, one that fails in
    // Build does.
    SceneBuilt.Raise(name);
    try {
        built->Builder.Build(built->Definition->Objects, built->Definition, built->Scene);
    } catch (const std::bad_alloc&) {
        built->Definition->Where.Fail("there is not enough memory to build this scene");
    }
    return built;
}

std::unique_ptr<World::PreparedScene> World::TakePrepared(const std::string& name) {
    const auto found = std::ranges::find_if(prepared_, [&](const auto& kept) { return kept->Scene.Name == name; });
    if (found == prepared_.end())
        return nullptr;
    std::unique_ptr<PreparedScene> taken = std::move(*found);
    prepared_.erase(found);
    return taken;
}

void World::DropPrepared(std::optional<std::string_view> name) {
    // The slot is emptied before Clear runs, and the temporary keeps the scene alive until Clear
    // is done. The null slots are erased afterwards, so the loop is not disturbed.
    for (std::unique_ptr<PreparedScene>& kept : prepared_)
        if (!name || kept->Scene.Name == *name)
            Clear(std::exchange(kept, nullptr)->Scene);
    std::erase(prepared_, nullptr);
}

void World::UnloadScene(std::string name) {
    requests_.emplace_back([this, name = std::move(name)] {
        // Looked up when the request runs, so a scene whose load was queued just before can be
        // unloaded. Of two open scenes with one name the first goes; a name that is not open is
        // ignored.
        const auto scene =
            std::find_if(scenes_.begin(), scenes_.end(), [&](const OpenScene& open) { return open.Name == name; });
        if (scene != scenes_.end())
            UnloadNow(scene);
    });
}

bool World::IsLoaded(std::string_view name) const {
    return std::any_of(scenes_.begin(), scenes_.end(), [&](const OpenScene& scene) { return scene.Name == name; });
}

bool World::SceneExists(std::string_view name) {
    return SceneLibrary::HasScene(name);
}

bool World::IsLevel(std::string_view name) {
    return SceneLibrary::IsLevel(name);
}

std::optional<std::string> World::FindScene(std::string_view name) {
    if (SceneExists(name))
        return std::string(name);
    for (std::string& scene : SceneLibrary::SceneNames())
        if (EqualsIgnoreCase(scene, name))
            return std::move(scene);
    return std::nullopt;
}

OpenScene& World::ActiveScene() {
    // With nothing open, a nameless scene is made to receive the objects; LoadSceneNow may later
    // name and fill it.
    return scenes_.empty() ? scenes_.emplace_back() : scenes_.back();
}

void World::KeepAcrossScenes(SceneObject& object) {
    if (SceneObject& root = object.Root(); !root.destroying_ && root.scene_ != &persistent_)
        root.MoveTo(nullptr, &persistent_);
}

SceneObject* World::Find(std::string_view nameOrPath) const {
    const auto [name, rest] = SplitFirstStep(nameOrPath);
    for (SceneObject* root : Roots())
        if (SceneObject* found = FindActive(*root, name, rest, !nameOrPath.starts_with('/')))
            return found;
    return nullptr;
}

SceneObject& World::Require(std::string_view nameOrPath) const {
    if (SceneObject* found = Find(nameOrPath))
        return *found;
    throw std::runtime_error(fmt::format("there is no active object \"{}\"", nameOrPath));
}

SceneObject* World::FindByPath(std::string_view path) const {
    SceneObject* found = persistent_.FindByPath(path);
    for (auto scene = scenes_.begin(); !found && scene != scenes_.end(); ++scene)
        found = scene->FindByPath(path);
    return found;
}

SceneObject* World::FindWithTag(std::string_view tag) const {
    if (const auto list = tagged_.find(tag); list != tagged_.end())
        for (SceneObject* object : list->second)
            if (object->IsActiveInHierarchy())
                return object;
    return nullptr;
}

std::vector<SceneObject*> World::FindAllWithTag(std::string_view tag) const {
    const auto list = tagged_.find(tag);
    // A copy, so the caller may destroy or retag what it finds while going through it.
    std::vector<SceneObject*> found = list == tagged_.end() ? std::vector<SceneObject*>() : list->second;
    std::erase_if(found, [](const SceneObject* object) { return !object->IsActiveInHierarchy(); });
    return found;
}

std::vector<SceneObject*> World::Roots() const {
    std::vector<SceneObject*> roots;
    const auto append = [&](const OpenScene& scene) {
        for (const auto& root : scene.Roots)
            roots.push_back(root.get());
    };
    append(persistent_);
    std::for_each(scenes_.begin(), scenes_.end(), append);
    return roots;
}

void World::RunRequests() {
    // The queue is taken over first: requests made while these run wait for the next frame and
    // cannot disturb the loop.
    for (const auto& request : std::exchange(requests_, {}))
        Log::Guard(request);
}

void World::UnloadNow(std::list<OpenScene>::iterator scene) {
    Clear(*scene);
    // The event needs the name after the scene has left the list. A nameless scene goes without an
    // event.
    const std::string name = std::move(scene->Name);
    scenes_.erase(scene);
    if (!name.empty())
        SceneUnloaded.Raise(name);
}

void World::UnloadAll() {
    // The count is fixed at the start, so a scene opened by a handler meanwhile joins at the back
    // and stays.
    for (std::size_t count = scenes_.size(); count > 0; --count)
        UnloadNow(scenes_.begin());
}

void World::Clear(OpenScene& scene) {
    while (!scene.Roots.empty())
        scene.Roots.back()->DestroyNow();
}

// Goes by index and copies each entry, since DestroyNow may add to the vector and move its
// contents.
void World::EndFrame() {
    // Destroying one may doom more, which then go in this frame too.
    for (std::size_t i = 0; i < doomedObjects_.size(); ++i)
        if (const DoomedObject doomed = doomedObjects_[i]; doomed.Object && HasReached(GameClock().Time(), doomed.Time))
            doomed.Object->DestroyNow();
    std::erase_if(doomedObjects_, [](const DoomedObject& doomed) { return !doomed.Object; });
    FreeTheDead();
}

void World::FreeTheDead() {
    // The lists move into locals, so that what dies in a destructor joins the emptied members and
    // waits for the next call. Locals go in reverse order: components before objects.
    const auto objects = std::exchange(deadObjects_, {});
    const auto components = std::exchange(deadComponents_, {});
}

// Must run while the object still has its old tag, which names the list it is taken out of. A
// destroyed object is not listed again.
void World::Retag(SceneObject& object, const std::string& newTag) {
    if (!object.Tag().empty())
        std::erase(tagged_[object.Tag()], &object);
    if (!newTag.empty() && !object.IsDestroyed())
        tagged_[newTag].push_back(&object);
}

void World::TellRunningComponents(const std::function<void(Component&)>& tell) const {
    // The components are gathered first but tested as their turn comes, since one told earlier may
    // have disabled another.
    for (Component* component : FindComponents<Component>())
        if (component->IsActiveAndEnabled())
            component->Guard([&] { tell(*component); });
}

} // namespace zephyrant
