#include "core/view/SceneChanger.h"
#include "creatures/view/DeathCollider.h"
#include "creatures/view/EnemyView.h"
#include "kits/platformer/PathMover.h"
#include "kits/platformer/PlatformerCharacter.h"
#include "level/ActiveObject.h"
#include "level/InSceneTeleport.h"
#include "platform/physics/Collider.h"
#include "platform/scene/Shape.h"
#include "play/PlayTest.h"

#include <map>
#include <set>

namespace zephyrant {
namespace {

/// A place to stand, in half units.
using Spot = std::pair<int, int>;

Spot SpotOf(Vec2 feet) {
    return {RoundToInt(feet.x * 2), RoundToInt(feet.y * 2)};
}

Vec2 PlaceOf(Spot spot) {
    return Vec2(spot.first, spot.second) / 2.0f;
}

/// The stick is held from one physics step until another.
struct Move {
    Vec2 Stick;
    bool Jumps;
    int From;
    int Until;
};

constexpr int LongestMove = 400;
constexpr Move Moves[] = {
    {{1, 0}, false, 0, 5},           {{1, 0}, false, 0, 25}, {{1, 0}, true, 0, LongestMove},  {{1, 0}, true, 0, 20},
    {{1, 0}, true, 14, LongestMove}, {{0, 0}, true, 0, 5},   {{0, 1}, false, 0, LongestMove}, {{0, -1}, true, 0, 5},
};

/// Everywhere that the hero's own motor gets to in a level with single jumps, its doors open, its bridges out, and
/// its lifts and teleports taken as links.
class Survey {
public:
    Survey(SceneObject& level, const Motor& hero) : world_(level.RequireComponent<Shape>().WorldBounds()), hero_(hero) {
        for (SceneObject* object : level.Subtree()) {
            if (object->GetLayer() == Layer::Walls)
                object->SetActive(false);
            if (object->GetLayer() == Layer::OneWayPlatforms)
                object->SetActive(true);
            if (object->GetComponent<DeathCollider>())
                pits_.push_back(object->RequireComponent<Collider>().Bounds());
            if (const auto* teleport = object->GetComponent<InSceneTeleport>())
                links_.emplace_back(object->Position(), teleport->Waypoint->Position());
            if (object->GetComponent<PathMover>())
                AddStops(*object);
        }
        Reach(SpotOf(hero.Position), hero);
        while (!open_.empty()) {
            const Motor from = open_.back();
            open_.pop_back();
            Explore(from);
        }
    }

    bool Reaches(Vec2 place) const { return !Near(place).empty(); }

    /// The places reached from which the goal is not.
    std::vector<Spot> DeadEnds(Vec2 goal) const {
        std::map<Spot, std::set<Spot>> left = comesFrom_;
        std::vector<Spot> open = Near(goal);
        while (!open.empty()) {
            const auto spot = left.extract(open.back());
            open.pop_back();
            if (spot)
                std::ranges::copy(spot.mapped(), std::back_inserter(open));
        }
        for (const auto& entry : left)
            open.push_back(entry.first);
        return open;
    }

private:
    std::vector<Spot> Near(Vec2 place) const {
        std::vector<Spot> spots;
        for (const auto& entry : comesFrom_)
            if (glm::distance(PlaceOf(entry.first), place) < 1.3f)
                spots.push_back(entry.first);
        return spots;
    }

    /// Stands a copy of the lift's deck at every point of its path.
    void AddStops(SceneObject& lift) {
        const std::vector<Vec2>& path = lift.RequireComponent<PathMover>().Stops();
        const Vec2 first = path.front();
        for (const Vec2 point : path) {
            SceneObject& stop = SceneObject::Create("Stop");
            stop.SetLayer(Layer::OneWayPlatforms);
            stop.SetPosition(point);
            stop.AddComponent<BoxCollider>([&](BoxCollider& deck) {
                deck.Size = lift.RequireComponent<BoxCollider>().Size;
                deck.Offset = lift.RequireComponent<BoxCollider>().Offset;
            });
            links_.emplace_back(first, stop.Position());
            links_.emplace_back(stop.Position(), first);
        }
    }

    void Explore(const Motor& from) {
        for (Move move : Moves) {
            Try(from, from, move);
            move.Stick.x *= -1;
            if (move.Stick.x != 0)
                Try(from, from, move);
        }
        for (const auto& [entry, exit] : links_) {
            if (glm::distance(from.Position, entry) < 1) {
                Motor arrived = hero_;
                arrived.Place(exit + Vec2(0, 0.05f));
                Try(from, arrived, {});
            }
        }
    }

    void Try(const Motor& from, Motor motor, const Move& move) {
        for (int step = 0; step < LongestMove; ++step) {
            const bool isHeld = step >= move.From && step < move.Until;
            motor.Step({isHeld ? move.Stick : Vec2(0), move.Jumps && step == 0, move.Jumps}, Service<Physics>());
            motor.Position.x = std::clamp(motor.Position.x, world_.Min.x + 0.5f, world_.Max.x - 0.5f);
            const auto holdsHero = [&](const Rect& pit) { return pit.Overlaps(motor.Box()); };
            if (motor.Position.y < world_.Min.y || std::ranges::any_of(pits_, holdsHero))
                return;
            if (motor.IsGrounded() && step >= 4 && (!isHeld || move.Until == LongestMove)) {
                motor.Velocity = Vec2(0);
                return Reach(SpotOf(from.Position), motor);
            }
        }
    }

    void Reach(Spot from, const Motor& motor) {
        const auto [entry, isNew] = comesFrom_.try_emplace(SpotOf(motor.Position));
        entry->second.insert(from);
        if (isNew)
            open_.push_back(motor);
    }

    Rect world_;
    Motor hero_;
    std::vector<Rect> pits_;
    std::vector<std::pair<Vec2, Vec2>> links_;
    std::map<Spot, std::set<Spot>> comesFrom_;
    std::vector<Motor> open_;
};

class LevelsSlowTest : public PlayTest {};

TEST_F(LevelsSlowTest, EverythingUsableIsInReachAndNoPlaceIsADeadEnd) {
    const std::vector<std::string> names = ListFiles(DataPath("levels"), ".tmx");
    ASSERT_FALSE(names.empty());
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        Relaunch(name);
        Play("wait 0.1");
        SceneObject& level = At(name);
        const Motor& hero = HeroObject().RequireComponent<PlatformerCharacter>().Movement();
        const Survey survey(level, hero);

        for (const ActiveObject* usable : level.GetComponentsInChildren<ActiveObject>(true))
            EXPECT_TRUE(survey.Reaches(usable->Object().Position())) << usable->Object().Path();

        // From anywhere, the hero can get to each way onward. The portal by the start only leads back.
        for (const SceneChanger* exit : level.GetComponentsInChildren<SceneChanger>(true)) {
            const Vec2 place = exit->Object().Position();
            if (glm::distance(place, hero.Position) <= 10)
                continue;
            EXPECT_THAT(survey.DeadEnds(place), testing::IsEmpty()) << "in half units, " << exit->Object().Path();
        }
    }
}

TEST_F(LevelsSlowTest, EveryExitIsOpenOnceTheEnemiesAreDead) {
    for (const std::string& name : ListFiles(DataPath("levels"), ".tmx")) {
        Relaunch(name);
        Play("wait 0.1");
        for (EnemyView* enemy : At(name).GetComponentsInChildren<EnemyView>())
            enemy->ExecuteAddDamage({.Value = 1'000'000});
        Play("wait 3");
        for (const SceneChanger* exit : At(name).GetComponentsInChildren<SceneChanger>(true))
            EXPECT_TRUE(exit->Object().IsActiveInHierarchy()) << exit->Object().Path();
    }
}

} // namespace
} // namespace zephyrant
