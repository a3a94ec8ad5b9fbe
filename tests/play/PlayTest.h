#pragma once

#include "app/Launch.h"
#include "core/GameTest.h"
#include "playtest/Playtest.h"

namespace zephyrant {

/// The whole game on its shipped data, played with the commands of `playtest`.
class PlayTest : public GameTest {
protected:
    /// Starts the game in that scene and waits until it has loaded.
    void Launch(const std::string& scene = LaunchOptions().Scene);
    /// Quits as a player would, and starts the game again on the same profile, with another seed.
    void Relaunch(const std::string& scene = LaunchOptions().Scene);
    /// Writes a battle scene of flat ground (60 units wide, its top at y = 2) with the hero at x = 10 and these
    /// <Object> elements. Its root has the scene's name.
    void WriteFlatScene(const std::string& name, std::string_view objects = {});
    /// Starts in a flat scene with these <Object> elements, and with no advertisements.
    void LaunchArena(std::string_view objects = {}, const std::string& scene = "Arena");

    /// Runs commands, one a line, and gives the last answer. One that fails throws, which fails the test.
    std::string Play(std::string_view script);
    /// Presses Use and lets what it opens settle.
    void Use() { Play("press Use\nwait 0.4"); }

    static SceneObject& HeroObject();

private:
    std::optional<Playtest> playtest_;
};

} // namespace zephyrant
