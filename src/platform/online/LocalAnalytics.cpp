/*
 * Writes analytics events to a local file, one JSON object a line, and passes each on through
 * Recorded. Writing depends on holding the profile lock, but Recorded is raised either way. A
 * failed write is logged and does not reach the caller.
 */
#include "platform/online/LocalAnalytics.h"

#include "platform/base/Files.h"
#include "platform/device/ProfileLock.h"
#include "platform/online/Client.h"

#include <nlohmann/json.hpp>

#include <fcntl.h>
#include <sys/stat.h>

namespace zephyrant {
namespace {

std::string ToLine(const std::string& name, const AnalyticsData& data) {
    using Json = nlohmann::ordered_json;
    // Keeps the values in the order given; a repeated key keeps its last value.
    Json values = Json::object();
    for (const auto& [key, value] : data)
        values[key] = std::visit([](const auto& plain) { return Json(plain); }, value);
    // An indent of -1 keeps the event on one line, and invalid UTF-8 is replaced instead of
    // throwing.
    return Json{{"event", name}, {"data", values}}.dump(-1, ' ', false, Json::error_handler_t::replace) + '\n';
}

} // namespace

Analytics& Analytics::Instance() {
    return ProvidedOr<Analytics, LocalAnalytics>();
}

void LocalAnalytics::CustomEvent(const std::string& name, const AnalyticsData& data) {
    // A game that does not hold the profile writes nothing there; the lock has told the log why.
    if (Service<ProfileLock>().Hold())
        Append(ToLine(name, data));
    Recorded.Raise(name, data);
}

void LocalAnalytics::Append(const std::string& line) {
    const std::filesystem::path path = ProfilePath("analytics.jsonl");
    // In the folder that the lock holds, whatever path names it by now.
    const int folder = Service<ProfileLock>().Folder();
    std::string failure;
    try {
        struct stat status {};
        // A file that does not exist yet fails the first test and is not rotated. One of 131000
        // bytes is rotated before a line of 100, as 131100 exceeds 131072.
        if (::fstatat(folder, "analytics.jsonl", &status, 0) == 0 &&
            static_cast<std::uintmax_t>(status.st_size) + line.size() > MaxFileBytes &&
            ::renameat(folder, "analytics.jsonl", folder, "analytics.old.jsonl") != 0)
            throw std::system_error(errno, std::generic_category());
        AppendToFileIn(folder, "analytics.jsonl", line);
    } catch (const UnreadableFile& error) {
        failure = error.Reason;
    } catch (const std::system_error& error) {
        failure = error.code().message();
    }
    // Only the first failure is logged, though each later event still tries to write.
    if (!failure.empty() && !std::exchange(hasWarned_, true))
        Log::Warning("Cannot write {}: {}", path.string(), failure);
}

} // namespace zephyrant
