#pragma once

#include "platform/base/Event.h"

#include <string>

namespace zephyrant {

/// Hands web, store and mail addresses to the system: `Service<Addresses>().Open(...)`.
class Addresses {
public:
    /// A game that runs with no window opens nothing.
    void Open(const std::string& address);

    Event<const std::string&> Opened;
};

/// Escapes a text for a query, in the manner of forms: a blank becomes "+".
std::string EscapeUrl(std::string_view text);

} // namespace zephyrant
