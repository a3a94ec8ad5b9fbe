#pragma once

#include "platform/base/Event.h"
#include "platform/online/Analytics.h"

namespace zephyrant {

/// Appends each event as a line of JSON to "analytics.jsonl" in the profile folder, and sends nothing anywhere. A game
/// that does not hold the profile (ProfileLock) records nothing there.
class LocalAnalytics final : public Analytics {
public:
    /// A full file becomes "analytics.old.jsonl", replacing the one before.
    static constexpr std::size_t MaxFileBytes = 128 * 1024;

    void CustomEvent(const std::string& name, const AnalyticsData& data) override;

    Event<const std::string&, const AnalyticsData&> Recorded;

private:
    /// Adds the line to the file, rotating a full one first.
    void Append(const std::string& line);

    bool hasWarned_ = false;
};

} // namespace zephyrant
