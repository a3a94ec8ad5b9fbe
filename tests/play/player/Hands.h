#pragma once

#include "kits/platformer/Motor.h"
#include "platform/base/Event.h"

#include <functional>
#include <stdexcept>

namespace zephyrant::player {

/// The player cannot go on. The text says where, and why.
class Stuck : public std::runtime_error {
public:
    explicit Stuck(std::string_view why);
};

/// The scripted player's only way to act on the game: input actions, clicks, and letting frames pass.
class Hands {
public:
    /// After every frame.
    Event<> FramePassed;

    /// Real seconds at the controls, over all runs of the game.
    double Seconds() const { return static_cast<double>(frames_) * FrameSeconds; }

    void Wait(double seconds);
    /// Throws Stuck, with what was awaited, after that many seconds.
    void WaitUntil(const std::function<bool()>& isDone, std::string_view what, double seconds = 10);
    /// Until the scene is there and nothing covers it.
    void WaitForScene(std::string_view name);

    /// Down for the next frame only.
    static void Tap(std::string_view action);
    static void Set(std::string_view action, bool isHeld);
    /// A tap, and the moment that a person takes before the next thing.
    void Press(std::string_view action);
    void Click(std::string_view path);
    /// Holds the stick and the jump button so, for one physics step.
    void Steer(const MotorInput& input);
    static void LetGo();
    /// Cancels whatever covers the game: a panel, an advertisement, the rating prompt.
    void ClosePanels();

private:
    static constexpr double FrameSeconds = 1.0 / 60;

    void RunFrame();

    long frames_ = 0;
};

} // namespace zephyrant::player
