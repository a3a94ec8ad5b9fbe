#include "Levels.h"

#include "RunningGame.h"
#include "kits/mvvm/View.h"
#include "platform/scene/World.h"

namespace zephyrant {
namespace {

constexpr double Milliseconds = 1000;

/// From the main menu, so that nothing of the level is in memory, to its first finished picture: the save, the reading
/// of the map and its templates, the dressing of its terrain and its atlases. Target: 100 ms.
void SceneChange(benchmark::State& state, const std::string& level) {
    for ([[maybe_unused]] auto _ : state) {
        RunningGame game(state, "MainMenuScene");
        game.Draw();
        const double start = ProcessorSeconds();
        game.Play(fmt::format("travel {0}\nuntil {0}", level));
        game.Draw();
        state.SetIterationTime(ProcessorSeconds() - start);
    }
}

/// A frame and its picture, with the hero firing beside each creature and object of the level in turn. The time
/// includes reading the picture back. Target: 30 draw calls.
void Drawing(benchmark::State& state, const std::string& level) {
    RunningGame game(state, level);
    std::vector<Vec2> places;
    for (const View* view : Service<World>().ActiveScene().Roots.front()->GetComponentsInChildren<View>())
        places.push_back(view->Object().Position());
    game.Play("hold Fire");
    game.Draw();
    int mostCalls = 0;
    double longest = 0;
    std::size_t stop = 0;
    for ([[maybe_unused]] auto _ : state) {
        RunningGame::Hero().SetPosition(places[stop++ * places.size() / state.max_iterations] + Vec2(0, 0.5f));
        game.Play("wait 2");
        game.Draw(); // Loads the atlases that are new here.
        const double start = ProcessorSeconds();
        game.RunFrame();
        mostCalls = std::max(mostCalls, game.Draw());
        const double seconds = ProcessorSeconds() - start;
        longest = std::max(longest, seconds);
        state.SetIterationTime(seconds);
    }
    state.counters["most draw calls"] = mostCalls;
    state.counters["longest ms"] = longest * Milliseconds;
}

} // namespace

void RegisterLevelBenchmarks() {
    for (const auto& [name, run, iterations] : {std::tuple("SceneChange", &SceneChange, 3), {"Drawing", &Drawing, 30}})
        for (const std::string& level : RunningGame::Levels())
            benchmark::RegisterBenchmark(fmt::format("{}/{}", name, level).c_str(), run, level)
                ->Iterations(iterations)
                ->UseManualTime()
                ->Unit(benchmark::kMillisecond);
}

} // namespace zephyrant
