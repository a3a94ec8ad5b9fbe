/*
 * Measures and formats the blocks' contents. Measure runs every frame, but calls Refresh only when
 * an interval has passed or a shown value has changed, since each Refresh makes the meter gather
 * all texts. The Data methods return an empty string when their switch is off, which drops the
 * line from the block.
 */
#include "services/diagnostics/MeterBlocks.h"

#include "platform/render/Screen.h"
#include "platform/scene/World.h"

namespace zephyrant {
namespace {

/// How many measurements the extremes are kept for.
constexpr float ExtremesLifetime = 5.5f;
constexpr double BytesPerMegabyte = 1 << 20;

} // namespace

void FramesData::Reading::Record(float value) {
    Value = value;
    // A Min of 0 means nothing is recorded yet; without this case the least value would stay 0.
    Min = Min == 0 ? value : std::min(Min, value);
    Max = std::max(Max, value);
}

Conditions FramesData::FPSCondition() const {
    // With the defaults 35 is Fine, 30 is Warning and 24 is Danger.
    if (fps_.Value >= WarningValue)
        return Conditions::Fine;
    return fps_.Value >= DangerValue ? Conditions::Warning : Conditions::Danger;
}

void FramesData::DataAwake() {
    BaseData::DataAwake();
    // Frames and time from before a break are dropped, or the break would count as one very slow
    // interval.
    frames_ = 0;
    measuredAt_ = resetAt_ = GameClock().RealTime();
}

void FramesData::Measure() {
    ++frames_;
    const double now = GameClock().RealTime();
    // The second test keeps a negative interval from dividing by no elapsed time.
    if (now > measuredAt_ + UpdateInterval && now > measuredAt_) {
        // An average over the interval: 27 frames in 0.46 seconds give 58.7 FPS and 17.0 ms. The
        // extremes are those of such averages, not of single frames.
        fps_.Record(static_cast<float>(frames_ / (now - measuredAt_)));
        ms_.Record(1000 / fps_.Value);
        frames_ = 0;
        measuredAt_ = now;
        Refresh();
    }
    // By default after 0.45 * 5.5 = 2.475 seconds. The text was refreshed above, so the new
    // extremes show with the next refresh.
    if (now > resetAt_ + UpdateInterval * ExtremesLifetime) {
        fps_.ResetExtremes();
        ms_.ResetExtremes();
        resetAt_ = now;
    }
}

Color FramesData::TextColor() const {
    const Conditions condition = FPSCondition();
    return condition == Conditions::Fine ? MyColor : condition == Conditions::Warning ? WarningColor : DangerColor;
}

std::string FramesData::Line(std::string_view name, const Reading& reading) const {
    const std::string extremes = ShowMinMax ? fmt::format(" [{:.0f}..{:.0f}]", reading.Min, reading.Max) : "";
    return fmt::format("{}: {:.1f}{}", name, reading.Value, extremes);
}

void MemoryData::Measure() {
    const double now = GameClock().RealTime();
    if (now <= measuredAt_ + UpdateInterval)
        return;
    measuredAt_ = now;
    use_ = ReadMemoryUse();
    Refresh();
}

std::string MemoryData::Line(std::string_view name, std::size_t bytes) const {
    // 1572864 bytes read "1.50 mb", or "2 mb" without decimals.
    return fmt::format("MEM [{}]: {:.{}f} mb", name, static_cast<double>(bytes) / BytesPerMegabyte, DecimalMEM ? 2 : 0);
}

void HardwareData::DataAwake() {
    BaseData::DataAwake();
    info_ = ReadHardwareInfo();
}

std::string HardwareData::DataCPU() const {
    return ShowCPU ? fmt::format("CPU: {} [cores: {}]", info_.ProcessorType, info_.ProcessorCount) : "";
}

std::string HardwareData::DataRAM() const {
    return ShowRAM ? fmt::format("RAM: {} mb", info_.SystemMegabytes) : "";
}

std::string HardwareData::DataGPU() const {
    if (!ShowGPU)
        return {};
    // The level holds both digits of the version: 45 is written as 4.5.
    return fmt::format("GPU: {} [vram: {} mb, sm: {}.{}, mts: {} pix]", info_.GraphicsDevice, info_.GraphicsMegabytes,
                       info_.ShaderLevel / 10, info_.ShaderLevel % 10, info_.MaxTextureSize);
}

std::string HardwareData::DataGDV() const {
    return ShowGDV ? "GDV: " + info_.GraphicsVersion : "";
}

std::string ScreenData::DataSR() const {
    if (!ShowSR)
        return {};
    const Screen& screen = Service<Screen>();
    // Where the display's size is unknown, the window's stands in for it.
    const glm::ivec2 display = ReadDisplaySize().value_or(glm::ivec2(screen.Size()));
    const std::string dpi = screen.Dpi > 0 ? fmt::format(", dpi: {:.0f}", screen.Dpi) : "";
    return fmt::format("Screen: {}x{}@{}hz [window: {:.0f}x{:.0f}{}]", display.x, display.y, screen.RefreshRate,
                       windowSize_.x, windowSize_.y, dpi);
}

void ScreenData::Measure() {
    // With ShowSR off the size is not stored either, so a window resized meanwhile is noticed once
    // the line is back.
    if (const Vec2 size = Service<Screen>().Size(); ShowSR && std::exchange(windowSize_, size) != size)
        Refresh();
}

std::string LevelInfo::DataLN() const {
    return ShowLN ? "Level: " + Service<World>().ActiveScene().Name : "";
}

std::string LevelInfo::DataPT() const {
    const int seconds = TruncateToInt(elapsed_);
    // The hours wrap after a day: 90061 seconds read 01:01:01.
    return ShowPT ? fmt::format("Time: {:02}:{:02}:{:02}", seconds / 3600 % 24, seconds / 60 % 60, seconds % 60) : "";
}

void LevelInfo::DataAwake() {
    BaseData::DataAwake();
    // Only the starting point moves; elapsed_ is kept, so the count goes on without the break.
    measuredAt_ = GameClock().RealTime();
}

void LevelInfo::Measure() {
    const double now = GameClock().RealTime();
    const int shown = TruncateToInt(elapsed_);
    elapsed_ += now - std::exchange(measuredAt_, now);
    // Going from 3.9 to 4.1 seconds refreshes, from 4.1 to 4.3 does not.
    if (TruncateToInt(elapsed_) != shown)
        Refresh();
}

} // namespace zephyrant
