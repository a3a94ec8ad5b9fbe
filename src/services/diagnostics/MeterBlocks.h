/*
 * Declares the five blocks of the overlay, each a set of settings beside the state it last
 * measured. The settings are made by Setting, so changing one outdates the text and shows at once.
 * Lines puts the block's lines together from that state without measuring anew, and its order is
 * the order on screen. The constructors choose just the default anchor and colour. Blocks that
 * count time need DataAwake before Measure, also after a break.
 */
#pragma once

#include "platform/device/SystemInfo.h"
#include "services/diagnostics/BaseData.h"

namespace zephyrant {

// Fine has no colour of its own and uses the block's MyColor.
enum class Conditions { Fine, Warning, Danger };

/// Frame time and frame rate, with their recent extremes.
class FramesData final : public BaseData {
public:
    // Each setting's callback holds this block's address, so a block has to stay where it was
    // built. Setting comes from the base class, which is complete when these initialisers run.
    MeterSetting<bool> ShowMS = Setting(true), ShowFPS = Setting(true), ShowMinMax = Setting(true);
    /// Real seconds.
    MeterSetting<float> UpdateInterval = Setting(0.45f);
    /// Frames a second below which the text changes colour.
    MeterSetting<float> WarningValue = Setting(35.0f), DangerValue = Setting(25.0f);
    // For rates from DangerValue up to, but not including, WarningValue.
    MeterSetting<Color> WarningColor = Setting(Color::FromRgb(0xeeee00));
    // For rates below DangerValue.
    MeterSetting<Color> DangerColor = Setting(Color::FromRgb(0xee0000));

    // Parsing a described setting assigns it, so a loaded value that differs from the default sets
    // off the same refresh as a change in code.
    static void Describe(auto& type) {
        BaseData::Describe(type);
        type.Field("ShowMS", &FramesData::ShowMS);
        type.Field("ShowFPS", &FramesData::ShowFPS);
        type.Field("ShowMinMax", &FramesData::ShowMinMax);
        type.Field("UpdateInterval", &FramesData::UpdateInterval);
        type.Field("WarningValue", &FramesData::WarningValue);
        type.Field("DangerValue", &FramesData::DangerValue);
        type.Field("WarningColor", &FramesData::WarningColor);
        type.Field("DangerColor", &FramesData::DangerColor);
    }

    explicit FramesData(MainMeter& meter) : BaseData(meter, Anchor::TopRight, Color::FromRgb(0x00ee00)) {}

    Conditions FPSCondition() const;
    // Reads for example "MS: 16.7 [15..20]", the brackets only with ShowMinMax.
    std::string DataMS() const { return ShowMS ? Line("MS", ms_) : ""; }
    std::string DataFPS() const { return ShowFPS ? Line("FPS", fps_) : ""; }

    void DataAwake() override;
    void Measure() override;

private:
    // The latest value with the extremes since the last reset.
    struct Reading {
        float Value = 0, Min = 0, Max = 0;

        void Record(float value);
        // The next extremes start from the current value, not from 0, which would hold Max but
        // lose Min.
        void ResetExtremes() { Min = Max = Value; }
    };

    std::vector<std::string> Lines() const override { return {DataMS(), DataFPS()}; }
    Color TextColor() const override;
    std::string Line(std::string_view name, const Reading& reading) const;

    Reading fps_, ms_;
    // Counted since measuredAt_.
    int frames_ = 0;
    // The real time at which the running interval began.
    double measuredAt_ = 0;
    // The real time at which the extremes last started over; it runs apart from measuredAt_, on a
    // longer interval.
    double resetAt_ = 0;
};

/// The heap ("mono"), resident ("alloc") and reserved memory of this process.
class MemoryData final : public BaseData {
public:
    MeterSetting<bool> ShowMEMmono = Setting(true), ShowMEMalloc = Setting(true), ShowMEMreserv = Setting(true);
    // Two decimals when on, whole megabytes when off.
    MeterSetting<bool> DecimalMEM = Setting(true);
    /// Real seconds.
    MeterSetting<float> UpdateInterval = Setting(0.9f);

    static void Describe(auto& type) {
        BaseData::Describe(type);
        type.Field("ShowMEMmono", &MemoryData::ShowMEMmono);
        type.Field("ShowMEMalloc", &MemoryData::ShowMEMalloc);
        type.Field("ShowMEMreserv", &MemoryData::ShowMEMreserv);
        type.Field("DecimalMEM", &MemoryData::DecimalMEM);
        type.Field("UpdateInterval", &MemoryData::UpdateInterval);
    }

    explicit MemoryData(MainMeter& meter) : BaseData(meter, Anchor::BottomRight, Color::FromRgb(0x00eeee)) {}

    // This and the next two show the last reading, which may be as old as UpdateInterval.
    std::string DataMEMmono() const { return ShowMEMmono ? Line("mono", use_.Heap) : ""; }
    std::string DataMEMalloc() const { return ShowMEMalloc ? Line("alloc", use_.Resident) : ""; }
    std::string DataMEMreserv() const { return ShowMEMreserv ? Line("reserv", use_.Reserved) : ""; }

    void Measure() override;

private:
    std::vector<std::string> Lines() const override { return {DataMEMmono(), DataMEMalloc(), DataMEMreserv()}; }
    std::string Line(std::string_view name, std::size_t bytes) const;

    MemoryUse use_;
    // Not renewed by DataAwake, so after a break longer than the interval the next Measure reads
    // at once.
    double measuredAt_ = 0;
};

// Facts about the processor, memory and graphics device. They are read in DataAwake and not
// measured again, so this block refreshes only when a setting changes.
class HardwareData final : public BaseData {
public:
    MeterSetting<bool> ShowCPU = Setting(true), ShowRAM = Setting(true), ShowGPU = Setting(true);
    /// The graphics device's version.
    MeterSetting<bool> ShowGDV = Setting(true);

    static void Describe(auto& type) {
        BaseData::Describe(type);
        type.Field("ShowCPU", &HardwareData::ShowCPU);
        type.Field("ShowRAM", &HardwareData::ShowRAM);
        type.Field("ShowGPU", &HardwareData::ShowGPU);
        type.Field("ShowGDV", &HardwareData::ShowGDV);
    }

    explicit HardwareData(MainMeter& meter) : BaseData(meter, Anchor::TopLeft, Color::FromRgb(0xeeee00)) {}

    std::string DataCPU() const;
    std::string DataRAM() const;
    std::string DataGPU() const;
    std::string DataGDV() const;

    void DataAwake() override;

private:
    std::vector<std::string> Lines() const override { return {DataCPU(), DataRAM(), DataGPU(), DataGDV()}; }

    // Stays filled through ClearData and is replaced at the next DataAwake.
    HardwareInfo info_;
};

/// The quality level, of which the game has one, and the screen's resolution.
class ScreenData final : public BaseData {
public:
    MeterSetting<bool> ShowQL = Setting(true), ShowSR = Setting(true);

    static void Describe(auto& type) {
        BaseData::Describe(type);
        type.Field("ShowQL", &ScreenData::ShowQL);
        type.Field("ShowSR", &ScreenData::ShowSR);
    }

    explicit ScreenData(MainMeter& meter) : BaseData(meter, Anchor::BottomLeft, Color::FromRgb(0xee6400)) {}

    // A constant text; ShowQL merely switches it.
    std::string DataQL() const { return ShowQL ? "Quality: Default" : ""; }
    std::string DataSR() const;

    // Watches the window's size alone. A new refresh rate or dpi appears when something else
    // rebuilds the text.
    void Measure() override;

private:
    std::vector<std::string> Lines() const override { return {DataQL(), DataSR()}; }

    /// In pixels; 0 until it has been measured.
    Vec2 windowSize_{0};
};

/// The level's name and the time played.
class LevelInfo final : public BaseData {
public:
    MeterSetting<bool> ShowLN = Setting(true), ShowPT = Setting(true);

    static void Describe(auto& type) {
        BaseData::Describe(type);
        type.Field("ShowLN", &LevelInfo::ShowLN);
        type.Field("ShowPT", &LevelInfo::ShowPT);
    }

    explicit LevelInfo(MainMeter& meter) : BaseData(meter, Anchor::Top, Color::FromRgb(0xb4b4b4)) {}

    // The name is looked up at each rebuild, so a new level shows at the latest when the next
    // second is counted.
    std::string DataLN() const;
    std::string DataPT() const;

    void DataAwake() override;
    void Measure() override;

private:
    std::vector<std::string> Lines() const override { return {DataLN(), DataPT()}; }

    // Real seconds, with fractions, so that short frames add up. Neither DataAwake nor ClearData
    // resets it.
    double elapsed_ = 0;
    // The moment up to which elapsed_ has been counted.
    double measuredAt_ = 0;
};

} // namespace zephyrant
