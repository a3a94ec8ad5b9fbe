/*
 * Builds a block's coloured text on demand. A changed setting or a new measurement goes through
 * Refresh, which marks the text as outdated and lets the meter gather all blocks, and the meter
 * calls back into Text.
 */
#include "services/diagnostics/BaseData.h"

#include "services/diagnostics/MainMeter.h"

namespace zephyrant {
namespace {

std::string ColorTag(Color color) {
    // Clamping keeps each channel at two digits: 2 gives ff, not 1fe.
    const auto byte = [](float channel) { return RoundToInt(255 * Clamp01(channel)); };
    return fmt::format("<color=#{:02x}{:02x}{:02x}{:02x}>", byte(color.R), byte(color.G), byte(color.B), byte(color.A));
}

} // namespace

BaseData::BaseData(MainMeter& meter, zephyrant::Anchor anchor, Color color)
    : Enabled(true, [this] { EnabledChanged(); }), Anchor(Setting(anchor)), MyColor(Setting(color)), meter_(meter) {}

const std::string& BaseData::Text() {
    if (std::exchange(isOutdated_, false)) {
        text_ = ColorTag(TextColor());
        std::string_view separator;
        for (const std::string& line : Lines()) {
            // The separator is empty before the first line and a line break from then on.
            if (!line.empty())
                text_.append(std::exchange(separator, "\n")).append(line);
        }
        text_ += "</color>";
    }
    return text_;
}

void BaseData::Refresh() {
    isOutdated_ = true;
    meter_.SetAllText();
}

void BaseData::EnabledChanged() {
    // While the meter is off nothing starts here; its OnEnable wakes the blocks.
    if (meter_.IsActiveAndEnabled())
        Enabled ? DataAwake() : ClearData();
    Refresh();
}

} // namespace zephyrant
