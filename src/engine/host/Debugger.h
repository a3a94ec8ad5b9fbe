#pragma once

#include "platform/base/Strings.h"

#include <fmt/core.h>

namespace zephyrant {

class SceneObject;

enum class LogType { Default, ErrorsOnly, Verbose };

/// The logger's settings. The host derives from this, so that they read `Quillon::EnableLog()` and need no host.
struct LogSettings {
    /// Only ever true inside the editor.
    static bool EnableLog();
    static void SetEnableLog(bool enable);
    static LogType LoggingType();
    static void SetLoggingType(LogType type);
};

/// The library's logger. Messages hold "{0}", "{1}"... for their arguments, and all are information entries.
class Debugger {
public:
    /// Silent at LogType::ErrorsOnly.
    template <class... Args>
    static void Log(std::string_view message, const Args&... args) {
        if (LogSettings::LoggingType() != LogType::ErrorsOnly)
            LogError(message, args...);
    }

    template <class... Args>
    static void LogError(std::string_view message, const Args&... args) {
        Print(FillPlaceholders(message, {fmt::format("{}", args)...}), nullptr);
    }

    template <class... Args>
    static void LogError(std::string_view message, const SceneObject& context, const Args&... args) {
        Print(FillPlaceholders(message, {fmt::format("{}", args)...}), &context);
    }

private:
    static void Print(const std::string& text, const SceneObject* context);
};

} // namespace zephyrant
