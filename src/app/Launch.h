#pragma once

#include <filesystem>
#include <string>

namespace zephyrant {

struct LaunchOptions {
    std::string Scene = "IntroScene";
    int Width = 1280;
    int Height = 720;
};

/// Starts the game in the current application: sets up what it runs on and loads the first scene. Throws, with one line
/// for the player, when the data cannot be loaded.
void LaunchGame(const LaunchOptions& options);

/// From now on SIGINT and SIGTERM do not end the process, but make WasAskedToStop true, so that it can save first.
void CatchStopSignals();
bool WasAskedToStop();

} // namespace zephyrant
