/*
 * Draws a single text box over the screen in immediate mode. MakeText only stores the text, the
 * position and the visible flag in the one instance and schedules their clearing, and Draw reads
 * them again on each pass of the GUI. A change of scene hides the box too.
 */
#include "engine/shell/Toast.h"

#include "engine/host/Quillon.h"
#include "platform/render/Screen.h"
#include "platform/scene/TypeBuilder.h"

namespace zephyrant {

ZEPHYRANT_COMPONENT(Toast);

namespace {

// In pixels.
constexpr float FontSize = 18;
constexpr float Border = 6;
constexpr float ExtraHeight = 5;

GuiStyle UsualStyle() {
    GuiStyle style = GuiStyle::Box();
    style.Face = FontFace::Regular;
    style.Size = FontSize;
    style.Align = Anchor::Center;
    style.Padding = Border;
    style.TextColor = Colors::White;
    return style;
}

/// How many half screens from the left and from the top each position lies.
glm::ivec2 HalvesOf(Toast::Position position) {
    // In the order of Position, x before y: BottomCenter is {1, 2}, the middle across and the full
    // height down.
    constexpr std::array<glm::ivec2, 9> Halves{
        {{0, 0}, {2, 0}, {1, 0}, {0, 2}, {2, 2}, {1, 2}, {1, 1}, {0, 1}, {2, 1}}};
    const auto index = static_cast<std::size_t>(position);
    return index < Halves.size() ? Halves[index] : glm::ivec2(0);
}

} // namespace

void Toast::MakeText(std::string text, float duration, Position position) {
    Toast& toast = Instance();
    toast.text_ = std::move(text);
    toast.show_ = true;
    toast.position_ = position;
    Quillon::After(duration, [] {
        Instance().text_.clear();
        Dispose();
    });
}

void Toast::OnCreate() {
    Keep(Quillon::OnSceneChanged().Subscribe(Dispose));
    Keep(Service<ImmediateGui>().Pass.Subscribe([this](ImmediateGui& gui) { Draw(gui); }));
}

void Toast::Draw(ImmediateGui& gui) {
    if (!show_ || !IsActiveAndEnabled())
        return;
    if (!style_)
        style_ = UsualStyle();
    const Vec2 size = ImmediateGui::Measure(text_, *style_) + Vec2(0, ExtraHeight);
    const glm::ivec2 halves = HalvesOf(position_);
    const glm::ivec2 anchor = glm::ivec2(Service<Screen>().Size()) * halves / 2;
    // Moving back by as many halves of the box keeps it against its edge: at BottomCenter on 800
    // by 600, a box of 100 by 30 starts at 350, 570.
    gui.Box(Rect::FromSize(Vec2(anchor) - size * Vec2(halves) / 2.0f, size), text_, *style_);
}

} // namespace zephyrant
