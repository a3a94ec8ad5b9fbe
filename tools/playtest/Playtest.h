#pragma once

#include "platform/base/Subscription.h"

#include <string>

namespace zephyrant {

/// Plays the current application by commands, at 60 simulated frames a second; docs/testing.md lists them. A command
/// that fails throws.
class Playtest {
public:
    static constexpr double FrameSeconds = 1.0 / 60;

    Playtest();

    /// Runs one line of a script and gives what it prints. Blank lines and those starting with "#" do nothing.
    std::string Run(std::string_view line);

private:
    std::string Wait(std::string_view seconds);
    std::string Until(std::string_view scene);
    std::string Press(std::string_view action);
    std::string Hold(std::string_view action);
    std::string Release(std::string_view action);
    std::string Click(std::string_view path);
    std::string Travel(std::string_view scene);
    std::string RunConsole(std::string_view text);
    std::string Shot(std::string_view file);
    std::string State(std::string_view);

    /// The scene that has loaded and is not yet being left.
    std::string scene_;
    Subscriptions subscriptions_;
};

} // namespace zephyrant
