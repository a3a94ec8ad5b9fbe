#pragma once

#include "platform/base/Event.h"
#include "platform/online/Analytics.h"

namespace zephyrant {

/// Appends each event as a line of JSON to "analytics.jsonl" in the profile folder, and sends nothing anywhere.
class LocalAnalytics final : public Analytics {
public:
    /// A full file becomes "analytics.old.jsonl", replacing the one before.
    static constexpr std::size_t MaxFileBytes = 128 * 1024;

    void CustomEvent(const std::string& name, const AnalyticsData& data) override;

    Event<const std::string&, const AnalyticsData&> Recorded;

private:
    bool hasWarned_ = false;
};

} // namespace zephyrant
