#include "RunningGame.h"
#include "creatures/view/EnemyView.h"
#include "kits/behaviour/StateMachine.h"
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

/// Walkers, fliers and shooters, all awake along a floor with the hero in the middle, under fire from both sides. The
/// floor is cut into stretches of 40 units. The bullets of a stretch come in from beyond its ends; the low ones hit
/// and the high ones fly their range. Each that ends is replaced at once.
class Crowd {
public:
    Crowd(int enemies, int bullets, int stretches)
        : stretches_(stretches), bullets_(static_cast<std::size_t>(bullets)) {
        const float reach = static_cast<float>(stretches_) * HalfStretch;
        Template::Parse("Terrain/Ground")
            .Instantiate({.Position = middle_, .Prepare = [reach](SceneObject& floor) {
                              floor.AddComponent<Shape>().SetBox({{-reach - Margin, -1}, {reach + Margin, 0}});
                          }});
        RunningGame::Hero().SetPosition(middle_);
        for (int i = 0; i < enemies; ++i) {
            const Vec2 place = middle_ + Vec2(chance_.Range(-reach, reach), 0.1f);
            SceneObject& enemy = Service<Spawner>().SpawnInPool(Template::Parse(Kinds[i % std::size(Kinds)]), place);
            // However far from the hero, it goes on with its graph and its animations.
            enemy.RequireComponent<StateMachine>().SetVariable("SleepingReach", Vec2(2 * (reach + Margin)));
            enemies_.emplace_back(enemy);
        }
    }

    void Reload() {
        for (SpawnHandle& bullet : bullets_)
            if (!bullet)
                bullet = Fire();
    }

    /// Of those still there, one that has fallen asleep after all.
    const SceneObject* FindAsleep() const {
        for (const SpawnHandle& enemy : enemies_)
            if (const SceneObject* object = enemy.Get();
                object && object->RequireComponent<StateMachine>().CurrentState() == "Asleep")
                return object;
        return nullptr;
    }

private:
    static constexpr const char* Kinds[] = {"Enemies/Temple guard", "Enemies/Crystal stalker", "Enemies/Hunter drone",
                                            "Enemies/Assault robot", "Enemies/Cave hopper"};
    /// Units to either side of a stretch's middle.
    static constexpr float HalfStretch = 20;
    /// Units of floor beyond the crowd's ends.
    static constexpr float Margin = 2 * HalfStretch;

    SceneObject& Fire() {
        const int stretch = chance_.Range(0, stretches_);
        const float side = chance_.Chance(0.5f) ? 1 : -1;
        const float x = (2 * static_cast<float>(stretch) + 1 - static_cast<float>(stretches_)) * HalfStretch +
                        side * (HalfStretch + chance_.Range(1.0f, 3.0f));
        SceneObject& object =
            Service<Spawner>().SpawnInPool(rifleBullet_, middle_ + Vec2(x, chance_.Range(1.0f, 12.0f)));
        auto& bullet = object.RequireComponent<UniversalBullet>();
        bullet.DefaultDamage = 1;
        bullet.Speed.x *= -side;
        bullet.MaxDistance.x = chance_.Range(HalfStretch, 2 * HalfStretch);
        return object;
    }

    /// In the open air over the village.
    Vec2 middle_{40, 60};
    Template rifleBullet_ = Template::Parse("Prefabs/RifleBullet");
    Random chance_{1};
    int stretches_;
    std::vector<SpawnHandle> enemies_;
    std::vector<SpawnHandle> bullets_;
};

void RunCrowd(benchmark::State& state, int stretches) {
    constexpr int SettlingFrames = 300;
    RunningGame game(state, "Village");
    Crowd crowd(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)), stretches);
    const auto runFrame = [&] {
        crowd.Reload();
        game.RunFrame();
    };
    for (int frame = 0; frame < SettlingFrames; ++frame)
        runFrame();
    for ([[maybe_unused]] auto _ : state)
        runFrame();
    if (const SceneObject* asleep = crowd.FindAsleep())
        state.SkipWithError(("an enemy fell asleep: " + asleep->Path()).c_str());
    state.counters["enemies left"] = static_cast<double>(Service<World>().FindComponents<EnemyView>().size());
}

/// 50 enemies and 100 bullets on each stretch, so that a larger crowd has more ground and is as dense as a small one.
/// Target: 4 ms a frame for 500 enemies and 1,000 bullets, and at most 12 times the cost of a tenth of them.
void EnemiesAndBullets(benchmark::State& state) {
    constexpr int EnemiesOnStretch = 50;
    RunCrowd(state, std::max(1, static_cast<int>(state.range(0)) / EnemiesOnStretch));
}
BENCHMARK(EnemiesAndBullets)->Args({50, 100})->Args({500, 1000})->Iterations(600)->Unit(benchmark::kMillisecond);

/// The large crowd on one stretch, each enemy overlapping some 25 others: what crowding adds. No target.
void CrowdedEnemiesAndBullets(benchmark::State& state) {
    RunCrowd(state, 1);
}
BENCHMARK(CrowdedEnemiesAndBullets)->Args({500, 1000})->Iterations(600)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace zephyrant
