#pragma once

#include "engine/host/Singleton.h"
#include "platform/ui/ImmediateGui.h"

namespace zephyrant {

/// Shows a short text in a box for a few seconds of game time.
class Toast : public Singleton<Toast> {
public:
    enum class Position {
        TopLeft,
        TopRight,
        TopCenter,
        BottomLeft,
        BottomRight,
        BottomCenter,
        Center,
        CenterLeft,
        CenterRight,
    };

    static constexpr float LENGHT_SHORT = 3;
    static constexpr float LENGHT_LONG = 5;

    /// The end of an earlier toast's time also hides a later one.
    static void MakeText(std::string text, float duration = LENGHT_SHORT, Position position = Position::BottomCenter);
    static void MakeText(std::string text, Position position) { MakeText(std::move(text), LENGHT_SHORT, position); }
    /// Hides the box at once.
    static void Dispose() { Instance().show_ = false; }
    static bool IsVisible() { return Instance().show_; }
    /// None until it is set or the first toast is drawn.
    static std::optional<GuiStyle>& Style() { return Instance().style_; }

    void OnCreate() override;

private:
    void Draw(ImmediateGui& gui);

    Position position_ = Position::TopLeft;
    std::string text_;
    bool show_ = false;
    std::optional<GuiStyle> style_;
};

} // namespace zephyrant
