/*
 * Drives the game frame by frame on behalf of the scripted player. All waiting goes through
 * RunFrame, which advances the frame count and then raises FramePassed, so listeners see a clock
 * that is already up to date. Failures surface as Stuck, with the scene and position added.
 */
#include "play/player/Hands.h"

#include "platform/base/Application.h"
#include "platform/input/Input.h"
#include "platform/ui/UiProbe.h"
#include "platform/ui/UiSystem.h"
#include "play/player/Sight.h"

namespace zephyrant::player {
namespace {

// Seconds.
constexpr double AfterPress = 0.35;
constexpr double AfterArrival = 1.5;
constexpr double LongestLoad = 60;

constexpr int MostPanels = 8;

std::string Whereabouts() {
    if (!HeroBody())
        return fmt::format("in \"{}\"", CurrentScene());
    const Vec2 feet = HeroMotor().Position;
    return fmt::format("in \"{}\" at {:.1f},{:.1f}", CurrentScene(), feet.x, feet.y);
}

} // namespace

Stuck::Stuck(std::string_view why) : std::runtime_error(fmt::format("stuck {}: {}", Whereabouts(), why)) {}

void Hands::RunFrame() {
    Application::Current().RunFrame(FrameSeconds);
    ++frames_;
    FramePassed.Raise();
}

void Hands::Wait(double seconds) {
    // Rounded to whole frames: 0.35 s at 60 frames a second is 21 frames.
    for (long left = std::lround(seconds / FrameSeconds); left > 0; --left)
        RunFrame();
}

// The condition is tested before the first frame, so nothing runs if it already holds. The limit
// is counted in frames run, not by the wall clock.
void Hands::WaitUntil(const std::function<bool()>& isDone, std::string_view what, double seconds) {
    for (const double end = Seconds() + seconds; !isDone(); RunFrame())
        if (Seconds() > end)
            throw Stuck(fmt::format("waited {} s for {}", seconds, what));
}

void Hands::WaitForScene(std::string_view name) {
    // Otherwise a held direction would carry over into the new scene.
    LetGo();
    WaitUntil([&] { return CurrentScene() == name; }, name, LongestLoad);
    Wait(AfterArrival);
    if (HeroBody())
        ClosePanels();
}

void Hands::Tap(std::string_view action) {
    Service<Input>().Press(action);
}

void Hands::Set(std::string_view action, bool isHeld) {
    isHeld ? Service<Input>().Hold(action) : Service<Input>().Release(action);
}

void Hands::Press(std::string_view action) {
    Tap(action);
    Wait(AfterPress);
}

void Hands::Click(std::string_view path) {
    try {
        ClickControl(path);
    } catch (const std::runtime_error& error) {
        throw Stuck(error.what());
    }
    Wait(AfterPress);
}

void Hands::Steer(const MotorInput& input) {
    // Must come before the actions are set, since closing a panel releases them all.
    ClosePanels();
    Set("Left", input.Move.x < 0);
    Set("Right", input.Move.x > 0);
    Set("Down", input.Move.y < 0);
    Set("Up", input.Move.y > 0);
    // Pressing it anew only to hold it would be another jump.
    Set("Jump", input.JumpPressed || (input.JumpHeld && Service<Input>().GetButton("Jump")));

    // A frame need not contain a physics step, so frames run until bodies have moved. An opening
    // panel ends the wait too.
    bool hasStepped = false;
    const Subscription watch = Service<Physics>().BodiesMoved.Subscribe([&] { hasStepped = true; });
    while (!hasStepped && !Service<UiSystem>().TopScope())
        RunFrame();
}

void Hands::LetGo() {
    for (const char* action : {"Left", "Right", "Down", "Up", "Jump", "Fire"})
        Set(action, false);
}

void Hands::ClosePanels() {
    for (int closed = 0; Service<UiSystem>().TopScope(); ++closed) {
        // Reached only if something still covers the game after eight cancels.
        if (closed == MostPanels)
            throw Stuck("a panel does not close");
        LetGo();
        Press("UICancel");
    }
}

} // namespace zephyrant::player
