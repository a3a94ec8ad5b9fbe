/*
 * Starts, restarts and drives the whole game for the tests built on PlayTest. Launch must come
 * before Play, since it makes the script runner that Play hands its lines to. LaunchArena writes
 * its scene file first and then launches it like a shipped scene.
 */
#include "play/PlayTest.h"

#include "core/view/GlobalGameService.h"

namespace zephyrant {

void PlayTest::Launch(const std::string& scene) {
    // A new runner for each launch, so that nothing is carried over from the run before.
    playtest_.emplace();
    LaunchGame({.Scene = scene});
    Play("until " + scene);
}

void PlayTest::Relaunch(const std::string& scene) {
    // Every run of the game has a seed of its own, and what it makes afresh from it must not pass for progress.
    ++Options.Seed;
    Restart();
    Launch(scene);
}

void PlayTest::WriteFlatScene(const std::string& name, std::string_view objects) {
    WriteData("scenes/" + name + ".xml",
              fmt::format(R"(<Scene><Object name="{}" template="Scenes/Battle" Shape.Box="0,0,60,20">
        <Object template="Terrain/Ground" Shape.Box="0,0,60,2"/><Object template="Hero" position="10,2"/>{}</Object></Scene>)",
                          name, objects));
}

void PlayTest::LaunchArena(std::string_view objects, const std::string& scene) {
    WriteFlatScene(scene, objects);
    Launch(scene);
    GlobalGameService::Instance().AdvertisementDisabled = true;
}

std::string PlayTest::Play(std::string_view script) {
    std::string answer;
    for (const std::string_view line : Split(script, "\n")) {
        try {
            answer = playtest_->Run(line);
        } catch (const std::exception& error) {
            // The failing line leads the message, to show where a long script stopped. Lines
            // before it have taken effect, and those after it are not run.
            throw std::runtime_error(fmt::format("{}: {}", line, error.what()));
        }
    }
    return answer;
}

SceneObject& PlayTest::HeroObject() {
    return Service<World>().Require("Hero");
}

} // namespace zephyrant
