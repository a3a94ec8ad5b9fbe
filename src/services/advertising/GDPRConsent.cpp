#include "services/advertising/GDPRConsent.h"

#include "BuildSettings.h"
#include "core/model/ScriptLocalization.h"
#include "platform/device/Preferences.h"
#include "platform/render/Screen.h"
#include "platform/scene/TypeBuilder.h"
#include "platform/ui/ImmediateGui.h"
#include "platform/ui/Toggle.h"
#include "services/advertising/Consent.h"

namespace zephyrant {
namespace {

using ScriptLocalization::Get;

constexpr Color Red = Color::FromRgb(0xc8283c);
constexpr int Margin = 20;  // pixels
constexpr int LogoTop = 40; // pixels

Rect Area(int x, int y, int width, int height) {
    return Rect::FromSize(Vec2(x, y), Vec2(width, height));
}

GuiStyle Style(int fontSize, Anchor align, Color text, Color background = Colors::Clear) {
    GuiStyle style;
    style.Size = static_cast<float>(fontSize);
    style.Align = align;
    style.TextColor = text;
    style.Background = background;
    return style;
}

/// Plain colour rather than a texture of it: the same pixels, at a fraction of the cost, and an opaque plain rectangle
/// spares drawing what lies behind it.
GuiStyle Filled(Color color) {
    return Style(0, Anchor::Center, Colors::White, color);
}

} // namespace

ZEPHYRANT_COMPONENT(GDPRConsent);
ZEPHYRANT_COMPONENT(GDPRCheckmark);

/// Everything follows from the size of the screen, in whole pixels from its top left.
struct GDPRConsent::Layout {
    Rect Label(int y) const { return Area(Margin, y, W - 2 * Margin, H / 6); }
    Rect Button(int y) const { return Area(Margin, y, W - 2 * Margin, H / 15); }
    Rect MainText() const { return Label(H / 4 + 20); }

    int W = Service<Screen>().Width();
    int H = Service<Screen>().Height();
    /// Texts grow with the height, but no larger than on a 9:16 screen of this width: beyond it they would wrap and
    /// run into each other.
    int TextHeight = std::min(H, W * 16 / 9);
    GuiStyle Title = [this] {
        GuiStyle style = Style(TextHeight / 30, Anchor::Top, Colors::Black);
        style.Face = FontFace::Bold;
        return style;
    }();
    GuiStyle Body = Style(TextHeight / 40, Anchor::TopLeft, Colors::Black);
    GuiStyle Primary = Style(TextHeight / 40, Anchor::Center, Colors::White, Red);
    GuiStyle Secondary = Style(TextHeight / 40, Anchor::Center, Colors::Black, Colors::White);
    /// The close icon fills the button's height, but grows no larger than an eighth of the screen's width.
    GuiStyle CloseIcon = [this] {
        GuiStyle style = Secondary;
        style.Padding = static_cast<float>(std::max(0, H / 15 - W / 8)) / 2;
        return style;
    }();
};

void GDPRConsent::OnEnable() {
    KeepWhileEnabled(Service<ImmediateGui>().Pass.Subscribe([this](ImmediateGui& gui) {
        const Layout layout;
        DrawHeader(gui, layout);
        answer_ ? DrawAnswer(gui, layout) : DrawQuestion(gui, layout);
    }));
}

void GDPRConsent::DrawHeader(ImmediateGui& gui, const Layout& layout) const {
    const int w = layout.W, h = layout.H;
    gui.Box(Area(0, 0, w, h), "", Filled(Colors::White));
    gui.Box(Area(0, 0, w, h / 6), "", Filled(Red));
    if (LogoImage) {
        // In whole heights, and at least one, or a logo taller than wide would vanish.
        const int logoWidth = std::max(1, TruncateToInt(LogoImage.PixelSize().x / LogoImage.PixelSize().y)) * (h / 10);
        gui.Box(Area((w - logoWidth) / 2, LogoTop, logoWidth, h / 10), LogoImage, Filled(Colors::Clear));
    }
    // On a low screen the title would reach into the band.
    gui.Label(layout.Label(std::max(h / 5 - 30, h / 6 + 4)), Get("Consent/Title"), layout.Title);
}

void GDPRConsent::DrawQuestion(ImmediateGui& gui, const Layout& layout) {
    const int w = layout.W, h = layout.H;
    gui.Label(layout.MainText(), std::string(BuildSettings::ProductName) + Get("Consent/Question"), layout.Body);
    gui.Label(Area(Margin, h - h / 3 - 40, w - Margin, h / 6), Get("Consent/AboutYes"), layout.Body);
    if (gui.Button(layout.Button(h - h / 4 - 10), Get("Consent/Yes"), layout.Primary))
        Answer(true);
    if (gui.Button(layout.Button(h - h / 5 + 10), Get("Consent/No"), layout.Secondary))
        Answer(false);
    gui.Label(layout.Label(h - h / 8), Get("Consent/AboutNo"), layout.Body);
}

void GDPRConsent::DrawAnswer(ImmediateGui& gui, const Layout& layout) {
    const int h = layout.H;
    gui.Label(layout.MainText(), Get(*answer_ ? "Consent/AfterYes" : "Consent/AfterNo"), layout.Body);
    const bool iconPressed = gui.Button(layout.Button(h - h / 5), CloseImage, layout.CloseIcon);
    if (gui.Button(layout.Button(h - h / 8), Get("Consent/Close"), layout.Secondary) || iconPressed)
        Object().SetActive(false);
}

void GDPRConsent::Answer(bool agreed) {
    answer_ = agreed;
    StoreConsent(agreed);
}

void GDPRCheckmark::SetValue(bool agreed) {
    StoreConsent(agreed);
    Service<Preferences>().Flush();
}

void GDPRCheckmark::OnEnable() {
    // Silently: showing the default must not store a consent that was never given.
    RequireComponent<Toggle>().SetOnSilently(HasConsent());
}

} // namespace zephyrant
