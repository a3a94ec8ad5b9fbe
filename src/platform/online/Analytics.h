#pragma once

#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace zephyrant {

using AnalyticsValue = std::variant<int, float, std::string>;
using AnalyticsData = std::vector<std::pair<std::string, AnalyticsValue>>;

/// The client of the analytics service: `Analytics::Instance().CustomEvent("LevelUp", {{"Level", 3}})`.
class Analytics {
public:
    static Analytics& Instance();
    virtual ~Analytics() = default;

    virtual void CustomEvent(const std::string& name, const AnalyticsData& data) = 0;
};

} // namespace zephyrant
