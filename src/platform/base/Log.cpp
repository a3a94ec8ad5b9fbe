/*
 * Hands a message either to the application's subscribers or to standard error, never to both, and
 * works while no application exists.
 */
#include "platform/base/Log.h"

#include "platform/base/Application.h"

#include <cstdio>

namespace zephyrant::Log {

void Write(LogLevel level, std::string_view message) {
    if (Application::Exists() && Application::Current().Logged.HasSubscribers())
        Application::Current().Logged.Raise(level, message);
    else
        Print(level, message);
}

void Print(LogLevel level, std::string_view message) {
    const char* prefix = level == LogLevel::Error ? "error: " : level == LogLevel::Warning ? "warning: " : "";
    // A view need not end in a null, so its length goes along as the precision.
    std::fprintf(stderr, "%s%.*s\n", prefix, static_cast<int>(message.size()), message.data());
}

} // namespace zephyrant::Log
