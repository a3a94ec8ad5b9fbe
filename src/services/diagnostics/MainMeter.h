#pragma once

#include "services/diagnostics/MeterBlocks.h"
#include "services/diagnostics/TextLabel.h"

namespace zephyrant {

enum class MeterModes : std::uint8_t {
    Enable,
    /// Measures and keeps the results, but shows nothing.
    Background,
    Disable,
};

/// The diagnostics overlay: frame rate, memory, hardware, screen and level. It belongs on a canvas, once in a scene.
class MainMeter final : public Component {
public:
    FramesData Frames{*this};
    MemoryData Memory{*this};
    HardwareData Hardware{*this};
    ScreenData Display{*this};
    LevelInfo Level{*this};

    MeterSetting<MeterModes> MeterMode{MeterModes::Enable, [this] { ApplyMode(); }};
    MeterSetting<Layer> LayerIndex{Layer::Default, [this] { SetAllText(); }};
    MeterSetting<FontFace> LabelsFont{FontFace::Regular, [this] { SetAllText(); }};
    /// In thousandths of the screen's width.
    MeterSetting<int> FontSize{12, [this] { SetAllText(); }};
    /// The label that the line spacing and the offsets belong to.
    Anchor TargetCorner = Anchor::TopLeft;

    /// The last text of each block; empty while it or the meter is off.
    std::string FPSresult, MEMresult, HRWresult, SCRresult, LEVresult;

    static void Describe(auto& type) {
        Component::Describe(type);
        type.Field("Frames", &MainMeter::Frames);
        type.Field("Memory", &MainMeter::Memory);
        type.Field("Hardware", &MainMeter::Hardware);
        type.Field("Display", &MainMeter::Display);
        type.Field("Level", &MainMeter::Level);
        type.Field("MeterMode", &MainMeter::MeterMode);
        type.Field("LayerIndex", &MainMeter::LayerIndex);
        type.Field("LabelsFont", &MainMeter::LabelsFont);
        type.Field("FontSize", &MainMeter::FontSize);
        type.Field("TargetCorner", &MainMeter::TargetCorner);
        type.Property("LabelLineSpacing", &MainMeter::LabelLineSpacing, &MainMeter::SetLabelLineSpacing)
            .Within(AboveZero);
        type.Property("LabelOffsetX", &MainMeter::LabelOffsetX, &MainMeter::SetLabelOffsetX);
        type.Property("LabelOffsetY", &MainMeter::LabelOffsetY, &MainMeter::SetLabelOffsetY);
    }

    /// Logs an error and gives null when the open scenes hold no active one.
    static MainMeter* Instance();

    float LabelLineSpacing() { return LabelAt(TargetCorner).LineSpacing; }
    void SetLabelLineSpacing(float spacing);
    /// In percent of the screen's width and height.
    float LabelOffsetX() { return LabelAt(TargetCorner).Offset.x; }
    float LabelOffsetY() { return LabelAt(TargetCorner).Offset.y; }
    void SetLabelOffsetX(float percent);
    void SetLabelOffsetY(float percent);

    /// Gathers the blocks' texts into the results and the labels.
    void SetAllText();

    void OnCreate() override;
    void OnEnable() override;
    void OnUpdate() override;
    void OnDisable() override;

private:
    struct Block {
        BaseData& Data;
        std::string& Result;
    };

    /// In the order in which they share a label.
    std::array<Block, 5> Blocks();
    TextLabel& LabelAt(Anchor anchor) { return labels_.at(static_cast<std::size_t>(anchor)); }
    void ApplyMode();
    bool CheckIsOnlyMeter();

    std::array<TextLabel, LabelAnchorCount> labels_;
    bool isSetUp_ = false;
};

} // namespace zephyrant
