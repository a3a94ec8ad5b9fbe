#pragma once

#include "platform/scene/Component.h"

namespace zephyrant {

class KernelService;

/// Starts the game's systems, which stand anywhere in its scene: it runs the registrars, registers the services, sets
/// up the controllers and then each service, and reports itself loaded. If a registrar or a controller fails, that is
/// logged and the kernel never loads.
class Kernel : public Component {
public:
    static bool IsLoaded();
    /// Says nothing if the kernel has loaded already.
    static Subscription OnLoaded(std::function<void()> handler);

    void OnStart() override;

private:
    Routine Load();
    void Register(KernelService& service);
};

} // namespace zephyrant
