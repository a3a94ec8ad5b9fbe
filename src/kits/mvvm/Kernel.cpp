/*
 * Brings the game up in one coroutine that OnStart begins. Registrars, service registration and
 * controller set-up run without suspending, inside one try block; the services then follow one at
 * a time and may suspend the routine. The outcome lies in a KernelState reached through Service,
 * so the static IsLoaded and OnLoaded answer without a Kernel at hand. The flag is set before the
 * event is raised, so a handler that asks IsLoaded gets true.
 */
#include "kits/mvvm/Kernel.h"

#include "kits/mvvm/KernelService.h"
#include "kits/mvvm/SystemRegistrar.h"
#include "platform/scene/TypeBuilder.h"
#include "platform/scene/World.h"

namespace zephyrant {

ZEPHYRANT_COMPONENT(Kernel);

namespace {

struct KernelState {
    bool IsLoaded = false;
    Event<> Loaded;
};

template <class T>
std::vector<Handle<T>> ComponentsOf(const OpenScene& scene) {
    std::vector<Handle<T>> found;
    for (const auto& root : scene.Roots)
        if (root->IsActive())
            for (T* component : root->template GetComponentsInChildren<T>())
                found.emplace_back(component);
    return found;
}

} // namespace

bool Kernel::IsLoaded() {
    return Service<KernelState>().IsLoaded;
}

Subscription Kernel::OnLoaded(std::function<void()> handler) {
    return Service<KernelState>().Loaded.Subscribe(std::move(handler));
}

void Kernel::OnStart() {
    StartRoutine(Load());
}

Routine Kernel::Load() {
    // Collected before the registrars run, so a service that a registrar adds to the scene would
    // be neither registered nor set up here.
    const auto services = ComponentsOf<KernelService>(Object().GetScene());
    try {
        for (const auto& registrar : ComponentsOf<SystemRegistrar>(Object().GetScene()))
            registrar->Load();
        // All of them are registered before the first controller is set up, so a controller's
        // Setup can already require any of these services.
        for (const auto& service : services)
            Register(*service);
        for (const auto& controller : Service<Container>().Controllers())
            controller->Setup();
    } catch (const DataError& error) {
        // What the rules read as they are set up is the game itself: without it there is nothing to play.
        Application::Current().Fail(fmt::format("{}: {}", StartFailure, error.what()));
        co_return;
    }
    for (const auto& service : services) {
        service->Guard([&] { service->Setup(); });
        // The awaited part needs its own try block, since a co_await in the lambda above would
        // make the lambda a coroutine. A std::exception is logged and the loop goes on to the next
        // service.
        try {
            co_await service->SetupAsync();
        } catch (const std::exception& error) {
            Log::Error("{}: {}", service->Object().Path(), error.what());
        }
    }

    auto& state = Service<KernelState>();
    state.IsLoaded = true;
    state.Loaded.Raise();
    // Lets go of the handlers and whatever they captured once they have been told.
    state.Loaded.Clear();
}

void Kernel::Register(KernelService& service) {
    // On a reference to a polymorphic object this yields the most derived class, and the cast to
    // void* below yields that same object's address, so key and pointer match.
    const std::type_index type = typeid(service);
    // The scene owns the service, so the container's pointer owns nothing and is withdrawn in time.
    Service<Container>().Register(type, {},
                                  std::shared_ptr<void>(std::shared_ptr<void>(), dynamic_cast<void*>(&service)));
    service.Keep(Subscription([type] { Service<Container>().Unregister(type); }));
}

} // namespace zephyrant
