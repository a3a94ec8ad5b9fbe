/*
 * Gathers boxes, labels and buttons once a frame and draws them later from that list. RunPass
 * notes presses, moves the focus, empties the list and raises Pass, whose handlers fill it again.
 * Buttons have no identity but their order: AddButton and Draw both count them from zero and
 * compare the count with focus_.
 */
#include "platform/ui/ImmediateGui.h"

#include "platform/input/Input.h"
#include "platform/render/Screen.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiSystem.h"

namespace zephyrant {

GuiStyle GuiStyle::Box() {
    GuiStyle style;
    style.Background = Colors::Black.WithAlpha(0.7f);
    style.Padding = 6;
    return style;
}

ImmediateGui::ImmediateGui() {
    // It draws this over its canvases.
    Service<UiSystem>();
    frame_ = Application::Current().On(Phase::LateUpdate).Subscribe([this] { RunPass(); });
}

void ImmediateGui::RunPass() {
    // Elements left from the last pass call for one more after the last handler is gone, which
    // clears them and gives up the menu mode.
    if (elements_.empty() && !Pass.HasSubscribers())
        return;
    Input& input = Service<Input>();
    for (const Pointer& pointer : input.Devices().Pointers())
        if (pointer.Phase == PointerPhase::Began)
            pressedAt_ = pointer.Position;
    const int step = static_cast<int>(input.GetButtonDown("UIDown")) - static_cast<int>(input.GetButtonDown("UIUp"));
    // This pass has not counted its buttons yet, so the last count sets the limit. With three
    // buttons a focus of 2 stays at 2 on "UIDown"; it does not wrap.
    focus_ = HasButtons() ? std::clamp(focus_ + step, 0, buttonCount_ - 1) : 0;

    elements_.clear();
    buttonCount_ = 0;
    Pass.Raise(*this);
    // Acts only when buttons appear or vanish, so the mode is held from pass to pass and not
    // entered anew.
    if (HasButtons() != static_cast<bool>(menuMode_))
        menuMode_ = HasButtons() ? input.Enter(InputMode::Menu) : Subscription();
}

void ImmediateGui::Box(const Rect& area, std::string_view text, const GuiStyle& style) {
    elements_.push_back({area, std::string(text), {}, style});
}

void ImmediateGui::Box(const Rect& area, const Sprite& picture, const GuiStyle& style) {
    elements_.push_back({area, {}, picture, style});
}

void ImmediateGui::Label(const Rect& area, std::string_view text, const GuiStyle& style) {
    Box(area, text, style);
    // Changes only the element's own copy of the style. A background sprite vanishes too, since it
    // is tinted by this colour.
    elements_.back().Style.Background = Colors::Clear;
}

bool ImmediateGui::Button(const Rect& area, std::string_view text, const GuiStyle& style) {
    return AddButton({area, std::string(text), {}, style, true});
}

bool ImmediateGui::Button(const Rect& area, const Sprite& picture, const GuiStyle& style) {
    return AddButton({area, {}, picture, style, true});
}

bool ImmediateGui::AddButton(Element element) {
    Input& input = Service<Input>();
    // Has to be read before the element is moved into the list.
    const Rect area = ToScreen(element.Area);
    elements_.push_back(std::move(element));
    // The count must go up for every button, submitted or not, so it stands before the test of the
    // key.
    if (buttonCount_++ == focus_ && input.GetButtonDown("UISubmit"))
        return true;
    // A click needs both ends inside: the last press and a pointer that is lifted in this frame.
    return area.Contains(pressedAt_) && std::ranges::any_of(input.Devices().Pointers(), [&](const Pointer& pointer) {
               return pointer.Phase == PointerPhase::Ended && area.Contains(pointer.Position);
           });
}

Vec2 ImmediateGui::Measure(std::string_view text, const GuiStyle& style) {
    TextStyle unwrapped = style;
    unwrapped.Wrap = false;
    // Rounded up so that the text still fits: an extent of 40.2 by 12 with a padding of 6 gives 53
    // by 24.
    return glm::ceil(TextLayout(text, unwrapped, 0).Extent()) + 2 * style.Padding;
}

Rect ImmediateGui::ToScreen(const Rect& area) {
    // Top and bottom trade places, so Min stays the lower edge: on a screen 720 high, 10 to 30
    // from the top becomes 690 to 710.
    const float height = Service<Screen>().Size().y;
    return {{area.Min.x, height - area.Max.y}, {area.Max.x, height - area.Min.y}};
}

void ImmediateGui::Draw(Batcher& batcher) const {
    const DeviceKind device = Service<Input>().Devices().LastUsed();
    const bool showsFocus = device == DeviceKind::Keyboard || device == DeviceKind::Gamepad;
    int button = 0;
    for (const Element& element : elements_) {
        const GuiStyle& style = element.Style;
        const Rect area = ToScreen(element.Area);
        const Rect content = area.Expanded(-style.Padding);
        DrawPanel(batcher, style.BackgroundSprite, area, style.Background);
        if (element.Picture)
            DrawPanel(batcher, element.Picture, FitInto(content, element.Picture.PixelSize()), style.TextColor);
        TextLayout(element.Text, style, content.Width()).Draw(batcher, content, style.TextColor);
        // Only buttons advance the count, which keeps it in step with AddButton when boxes and
        // labels lie between them.
        if (element.IsButton && button++ == focus_ && showsFocus)
            DrawFocusMark(batcher, area, 1);
    }
}

} // namespace zephyrant
