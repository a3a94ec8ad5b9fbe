/*
 * Keeps the logging switch in the preferences and the logging type in a service, and writes
 * finished texts to the log. Print tests the switch for each message, while the type is tested
 * earlier, by Log in the header.
 */
#include "engine/host/Debugger.h"

#include "platform/base/Application.h"
#include "platform/device/Preferences.h"
#include "platform/scene/SceneObject.h"

namespace zephyrant {

namespace {

constexpr std::string_view EnableLogKey = "ENABLE_LOG";

struct LoggingLevel {
    LogType Type = LogType::Default;
};

} // namespace

bool LogSettings::EnableLog() {
    // A switch that was never saved counts as on. Outside the editor the preferences are not even
    // read.
    return Application::Current().IsEditor() && Service<Preferences>().GetInt(EnableLogKey, 1) == 1;
}

void LogSettings::SetEnableLog(bool enable) {
    Service<Preferences>().SetInt(EnableLogKey, enable ? 1 : 0);
}

LogType LogSettings::LoggingType() {
    return Service<LoggingLevel>().Type;
}

void LogSettings::SetLoggingType(LogType type) {
    Service<LoggingLevel>().Type = type;
}

void Debugger::Print(const std::string& text, const SceneObject* context) {
    if (LogSettings::EnableLog())
        Log::Write(LogLevel::Info, context ? context->Path() + ": " + text : text);
}

} // namespace zephyrant
