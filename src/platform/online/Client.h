#pragma once

#include "platform/base/Application.h"

namespace zephyrant {

/// The client that the application was given with `Provide`, or else its local stand-in.
template <class Client, std::derived_from<Client> StandIn>
Client& ProvidedOr() {
    Client* provided = Application::Current().Find<Client>();
    return provided ? *provided : Service<StandIn>();
}

} // namespace zephyrant
