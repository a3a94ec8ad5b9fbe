#include "RunningGame.h"
#include "creatures/view/EnemyView.h"
#include "level/UniversalBullet.h"
#include "platform/scene/Shape.h"
#include "platform/scene/World.h"

namespace zephyrant {
namespace {

/// A whole level's worth of enemies, met one after another with the trigger held. Target: 50 times real time.
void Fight(benchmark::State& state) {
    constexpr int FramesWithEach = 180;
    RunningGame game(state, "LostTemple");
    const auto found = Service<World>().FindComponents<EnemyView>();
    std::vector<Vec2> places;
    for (const EnemyView* enemy : found)
        places.push_back(enemy->Object().Position());
    game.Play("hold Fire");
    std::size_t frame = 0;
    for ([[maybe_unused]] auto _ : state) {
        if (frame % FramesWithEach == 0)
            RunningGame::Hero().SetPosition(places[frame / FramesWithEach % places.size()]);
        game.RunFrame();
        ++frame;
    }
    state.counters["times real time"] = {Playtest::FrameSeconds, benchmark::Counter::kIsIterationInvariantRate};
}
BENCHMARK(Fight)->Iterations(6000)->Unit(benchmark::kMillisecond);

/// Walkers, fliers and shooters, all awake around the hero, under his fire from both sides. The low bullets hit and the
/// high ones fly their range; each that ends is replaced at once.
class Crowd {
public:
    Crowd(int enemies, int bullets) : bullets_(static_cast<std::size_t>(bullets)) {
        Template::Parse("Terrain/Ground")
            .Instantiate({.Position = middle_, .Prepare = [](SceneObject& floor) {
                              floor.AddComponent<Shape>().SetBox({{-2 * Reach, -1}, {2 * Reach, 0}});
                          }});
        RunningGame::Hero().SetPosition(middle_);
        for (int i = 0; i < enemies; ++i) {
            const Vec2 place = middle_ + Vec2(chance_.Range(-Reach, Reach), 0.1f);
            Service<Spawner>().SpawnInPool(Template::Parse(Kinds[i % std::size(Kinds)]), place);
        }
    }

    void Reload() {
        for (SpawnHandle& bullet : bullets_)
            if (!bullet)
                bullet = Fire();
    }

private:
    static constexpr const char* Kinds[] = {"Enemies/Temple guard", "Enemies/Crystal stalker", "Enemies/Hunter drone",
                                            "Enemies/Assault robot", "Enemies/Cave hopper"};
    /// Units to either side of the hero, within which no enemy sleeps.
    static constexpr float Reach = 20;

    SceneObject& Fire() {
        const float side = chance_.Chance(0.5f) ? 1 : -1;
        const Vec2 place = middle_ + Vec2(side * (Reach + chance_.Range(1.0f, 3.0f)), chance_.Range(1.0f, 12.0f));
        SceneObject& object = Service<Spawner>().SpawnInPool(rifleBullet_, place);
        auto& bullet = object.RequireComponent<UniversalBullet>();
        bullet.DefaultDamage = 1;
        bullet.Speed.x *= -side;
        bullet.MaxDistance.x = chance_.Range(Reach, 2 * Reach);
        return object;
    }

    /// In the open air over the village.
    Vec2 middle_{40, 60};
    Template rifleBullet_ = Template::Parse("Prefabs/RifleBullet");
    Random chance_{1};
    std::vector<SpawnHandle> bullets_;
};

/// Target: 4 ms a frame for 500 enemies and 1,000 bullets, and at most 12 times the cost of a tenth of them.
void EnemiesAndBullets(benchmark::State& state) {
    constexpr int SettlingFrames = 300;
    RunningGame game(state, "Village");
    Crowd crowd(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    const auto runFrame = [&] {
        crowd.Reload();
        game.RunFrame();
    };
    for (int frame = 0; frame < SettlingFrames; ++frame)
        runFrame();
    for ([[maybe_unused]] auto _ : state)
        runFrame();
    state.counters["enemies left"] = static_cast<double>(Service<World>().FindComponents<EnemyView>().size());
}
BENCHMARK(EnemiesAndBullets)->Args({50, 100})->Args({500, 1000})->Iterations(600)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace zephyrant
