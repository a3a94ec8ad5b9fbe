#pragma once

#include <functional>
#include <string>

namespace zephyrant {

class Application;

struct LaunchOptions {
    std::string Scene = "IntroScene";
    int Width = 1280;
    int Height = 720;
    /// A program that draws connects to the display first, and has the scene's art unpacked while its window opens.
    bool Draws = false;
};

/// Starts the game in the current application: sets up what it runs on and loads the first scene. Throws, with one line
/// for the player, when the data cannot be loaded.
void LaunchGame(const LaunchOptions& options);

/// How a program runs the game in its application: prints what the application logs (information only when
/// `printsInfo`), launches the game, catches the stop signals and hands over to `play`, whose exit status it gives.
/// What keeps the game from starting, or escapes `play`, is logged and gives ExitStatus::CannotStart, as does data that
/// the application fails on while `play` runs it.
int RunGame(Application& application, const LaunchOptions& options, bool printsInfo, const std::function<int()>& play);

} // namespace zephyrant
