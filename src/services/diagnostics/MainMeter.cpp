/*
 * Collects the texts of the blocks into one label per anchor. Blocks measure in OnUpdate and call
 * SetAllText when something changed, as do the meter's own settings, so the labels are not
 * rewritten every frame as such. MeterMode and the component's enabled state mirror each other:
 * ApplyMode turns the mode into the state, OnEnable and OnDisable turn the state into the mode.
 * This comes to rest because a setting reports only a value that differs.
 */
#include "services/diagnostics/MainMeter.h"

#include "platform/render/Screen.h"
#include "platform/scene/TypeBuilder.h"
#include "platform/scene/World.h"

namespace zephyrant {

ZEPHYRANT_COMPONENT(MainMeter);

MainMeter* MainMeter::Instance() {
    auto* meter = Service<World>().FindComponent<MainMeter>();
    if (!meter)
        Log::Error("ERROR: Component [MainMeter] not found!");
    return meter;
}

void MainMeter::SetLabelLineSpacing(float spacing) {
    // Spacing and offset are plain fields that report no change, so the labels are shown again by
    // hand.
    LabelAt(TargetCorner).LineSpacing = spacing;
    SetAllText();
}

void MainMeter::SetLabelOffsetX(float percent) {
    LabelAt(TargetCorner).Offset.x = percent;
    SetAllText();
}

void MainMeter::SetLabelOffsetY(float percent) {
    LabelAt(TargetCorner).Offset.y = percent;
    SetAllText();
}

void MainMeter::SetAllText() {
    // Settings may change before OnCreate has attached the labels.
    if (!isSetUp_)
        return;
    std::array<std::string, LabelAnchorCount> texts;
    for (const Block& block : Blocks()) {
        const bool measures = block.Data.Enabled && MeterMode != MeterModes::Disable;
        // In Background the result is still filled; only the label goes without it.
        block.Result = measures ? block.Data.Text() : "";
        if (measures && MeterMode == MeterModes::Enable) {
            std::string& text = texts.at(static_cast<std::size_t>(Anchor(block.Data.Anchor)));
            text.append(text.empty() ? "" : "\n").append(block.Result);
        }
    }
    // The screen's own size, so that labels show before the screen block has measured it, or without its line.
    const Vec2 window = Service<Screen>().Size();
    // A FontSize of 12 on a window 1920 wide gives 23.04, cut to 23.
    const int fontSize = TruncateToInt(FontSize * double{window.x} / 1000);
    // Labels without text are written too, so a block that moved to another anchor leaves nothing
    // behind.
    for (std::size_t i = 0; i < LabelAnchorCount; ++i)
        labels_[i].Show(std::move(texts[i]), LabelsFont, fontSize, LayerIndex, window);
}

void MainMeter::OnCreate() {
    for (std::size_t i = 0; i < LabelAnchorCount; ++i)
        labels_[i].Attach(Object(), static_cast<Anchor>(i));
    if (!IsEnabled() || MeterMode == MeterModes::Disable) {
        // isSetUp_ is still false, so this assignment does not set off ApplyMode.
        MeterMode = MeterModes::Disable;
        SetEnabled(false);
    }
    isSetUp_ = true;
}

void MainMeter::OnEnable() {
    if (!CheckIsOnlyMeter())
        return;
    for (const Block& block : Blocks())
        block.Data.DataAwake();
    // Background survives being enabled; only Disable turns into Enable.
    if (MeterMode == MeterModes::Disable)
        MeterMode = MeterModes::Enable;
    SetAllText();
}

void MainMeter::OnUpdate() {
    for (const Block& block : Blocks()) {
        if (block.Data.Enabled)
            block.Data.Measure();
    }
}

void MainMeter::OnDisable() {
    for (const Block& block : Blocks())
        block.Data.ClearData();
    MeterMode = MeterModes::Disable;
    // If the mode was Disable already, the assignment above reports nothing, so the labels are
    // emptied here.
    SetAllText();
}

std::array<MainMeter::Block, 5> MainMeter::Blocks() {
    return {
        {{Level, LEVresult}, {Frames, FPSresult}, {Memory, MEMresult}, {Display, SCRresult}, {Hardware, HRWresult}}};
}

void MainMeter::ApplyMode() {
    if (!isSetUp_)
        return;
    // A meter whose object was deactivated stays switched on, so that it measures again when the object returns.
    if (Object().IsActiveInHierarchy())
        SetEnabled(MeterMode != MeterModes::Disable);
    SetAllText();
}

bool MainMeter::CheckIsOnlyMeter() {
    const std::size_t count = Service<World>().FindComponents<MainMeter>().size();
    if (count <= 1)
        return true;
    // Comes before the message is shown, because OnDisable empties the labels.
    SetEnabled(false);
    const std::string message = fmt::format(
        "ERROR: Tickwell Meter is incorrectly placed in scene! \nThere are {} main meters in the scene.", count);
    Log::Error("{}", message);
    const Screen& screen = Service<Screen>();
    for (const TextLabel& label : labels_)
        label.Show(message, LabelsFont, screen.Width() / 100, LayerIndex, screen.Size());
    return false;
}

} // namespace zephyrant
