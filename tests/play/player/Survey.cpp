/*
 * Builds a graph of standing places by simulating the hero's motor, then answers travel questions
 * with shortest-path searches over it. Include starts from a place to stand; Explore tries each
 * move from a spot, Try simulates it, and Reach records where it ends and queues new spots. Each
 * way carries its cost and the gates it needs, and gates are looked at only when a search runs, so
 * opening a door needs no new survey. The decks and lift spots must be in place before the first
 * Include.
 */
#include "play/player/Survey.h"

#include "kits/platformer/PathMover.h"
#include "level/InSceneTeleport.h"
#include "platform/physics/Collider.h"
#include "platform/scene/Shape.h"
#include "play/player/Sight.h"

#include <queue>

namespace zephyrant::player {
namespace {

// Seconds.
constexpr float RideTime = 2;
constexpr float TeleportTime = 1;
constexpr float JumpEffort = 0.15f;
// Added for each simulated step that touches the trap, so four steps through a live one cost 2
// seconds extra, and a detour wins if it is shorter than that.
constexpr float StepInTrap = 0.5f;
constexpr float StepInIdleTrap = 0.02f;
constexpr float SearchMargin = 3;
constexpr float TimePerUnitAside = 0.25f;

constexpr Vec2 BesideWithin{0.6f, 0.4f};

} // namespace

Survey::Survey(SceneObject& level, const Motor& hero)
    : fixtures_(level), world_({Layer::Walls, Layer::MovingOneWayPlatforms}) {
    // Doors come first in gates_, because NotePassage uses an index into doorways_ directly as the
    // number of the gate.
    for (const SceneObject* door : fixtures_.Doors) {
        gates_.push_back(door);
        doorways_.push_back(BoundsOf(*door));
    }
    for (const SceneObject* trap : fixtures_.Traps)
        traps_.emplace_back(BoundsOf(*trap), Fixtures::IsLive(*trap) ? StepInTrap : StepInIdleTrap);
    for (const InSceneTeleport* teleport : fixtures_.Teleports)
        gates_.push_back(&teleport->Object());
    PlaceDecks();
    Include(hero);
}

void Survey::PlaceDecks() {
    for (const SceneObject* bridge : fixtures_.Bridges) {
        gates_.push_back(bridge);
        world_.Decks.push_back({bridge->RequireComponent<Shape>().WorldBounds(), bridge->GetComponent<Collider>()});
    }
    for (const PathMover* lift : fixtures_.Lifts) {
        gates_.push_back(&lift->Object());
        // Nothing else is in spots_ yet, so the number of a lift is also the number of its spot.
        // LiftOf, Board and TimeAt rely on that.
        spots_.push_back({lift->Stops().front(), true});
        auto& deck = lift->RequireComponent<Collider>();
        // The lift is imagined at all its stops at once, each deck carrying the real collider, so
        // that LiftOf knows the lift from whichever deck the motor lands on.
        for (const Vec2 stop : lift->Stops())
            world_.Decks.push_back({deck.Bounds().Moved(stop - lift->Object().Position()), &deck});
    }
}

void Survey::Include(const Motor& hero) {
    // A lift is no fixed place to explore from, and a hero beside a known spot adds nothing new.
    if (LiftOf(hero.Ground()) || !Beside(hero.Position).empty())
        return;
    StandAt(hero.Position);
    while (!unexplored_.empty()) {
        const auto [spot, motor] = unexplored_.back();
        unexplored_.pop_back();
        Explore(spot, motor);
    }
}

void Survey::Explore(std::size_t spot, const Motor& from) {
    for (const Move& move : Move::Plain())
        Try(spot, from, move, {.Seconds = move.JumpAt == Move::Never ? 0 : JumpEffort});
    for (const InSceneTeleport* teleport : fixtures_.Teleports) {
        // The body's centre has to be inside the teleport. The arrival is simulated with an empty
        // move, so that the spot recorded is where the hero comes to rest.
        if (BoundsOf(teleport->Object()).Contains(from.Box().Center())) {
            Motor arrived = from;
            arrived.Place(teleport->Waypoint->Position());
            Try(spot, arrived, {}, {.Seconds = TeleportTime, .Needs = GateOf(teleport->Object())});
        }
    }
}

void Survey::Try(std::size_t spot, Motor motor, const Move& move, Way way) {
    // Shrunk by half the hero's width: for a level from 0 to 100 and a body 1 wide, the feet stay
    // between 0.5 and 99.5. A move that turns fatal, or has not ended after Move::Landing steps,
    // leaves no way behind.
    const Rect room = fixtures_.Bounds.Expanded(-motor.Size.x / 2);
    for (int step = 0; step < Move::Landing && !fixtures_.IsFatal(motor.Box()); ++step) {
        motor.Step(move.InputAt(step, motor), world_);
        motor.Position.x = std::clamp(motor.Position.x, room.Min.x, room.Max.x);
        NotePassage(motor, way);
        if (move.IsOverAfter(step, motor) && !fixtures_.IsFatal(motor.Box())) {
            way.Other = Reach(motor);
            return Link(spot, way);
        }
    }
}

void Survey::NotePassage(const Motor& motor, Way& way) const {
    const Rect body = motor.Box();
    way.Seconds += GameClock().PhysicsStep();
    for (const auto& [trap, seconds] : traps_)
        if (trap.Overlaps(body))
            way.Seconds += seconds;
    for (std::size_t door = 0; door < doorways_.size(); ++door)
        if (doorways_[door].Overlaps(body))
            way.Needs.set(door);
    // Lifts are left out here because Board puts their gate on the way aboard. Ordinary ground is
    // no gate and adds nothing.
    if (const Collider* ground = motor.Ground(); ground && !LiftOf(ground))
        way.Needs |= GateOf(ground->Object());
}

std::size_t Survey::Reach(Motor motor) {
    // Feet at (3.2, 1) give the cell (6, 2) on a floor and (-7, 2) on a lift. The negative column
    // keeps the two apart and lets Beside pass over the lift's cells.
    const Cell cell{RoundToInt(motor.Position.x * 2), RoundToInt(motor.Position.y * 2)};
    const auto lift = LiftOf(motor.Ground());
    // A deck may stop level with a floor, but the two are not the same spot.
    const auto [entry, isNew] = spotIn_.try_emplace(lift ? Cell{-1 - cell.first, cell.second} : cell, spots_.size());
    const std::size_t spot = entry->second;
    if (!isNew)
        return spot;
    spots_.push_back({motor.Position, lift.has_value()});
    // Exploring starts from rest, so that a way holds no matter how the hero got to the spot.
    motor.Velocity = Vec2(0);
    unexplored_.emplace_back(spot, motor);
    if (lift)
        Board(*lift, spot);
    return spot;
}

void Survey::Board(std::size_t lift, std::size_t spot) {
    // Read before the links below fill Out. The stops are stood at only once, which ends the
    // recursion through StandAt and Reach.
    const bool isFirstRide = spots_[lift].Out.empty();
    // Boarding costs the whole ride and stepping off costs nothing, so going from one stop to any
    // other takes 2 seconds through the lift's own spot.
    Link(spot, {lift, RideTime, GateOf(fixtures_.Lifts[lift]->Object())});
    Link(lift, {spot, 0, {}});
    if (isFirstRide)
        for (const Vec2 stop : fixtures_.Lifts[lift]->Stops())
            StandAt(stop);
}

void Survey::StandAt(Vec2 feet) {
    Motor motor;
    motor.Place(feet);
    // One step without input, since Reach asks the motor what it stands on.
    motor.Step({}, world_);
    Reach(motor);
}

void Survey::Link(std::size_t from, const Way& way) {
    // Several ways between the same two spots may remain, as they can differ in the gates they
    // need.
    if (way.Other == from)
        return;
    spots_[from].Out.push_back(way);
    spots_[way.Other].In.push_back({from, way.Seconds, way.Needs});
}

Survey::Gates Survey::GateOf(const SceneObject& fixture) const {
    const auto gate = std::ranges::find(gates_, &fixture);
    return gate == gates_.end() ? Gates() : Gates().set(gate - gates_.begin());
}

std::optional<std::size_t> Survey::LiftOf(const Collider* ground) const {
    for (std::size_t lift = 0; ground && lift < fixtures_.Lifts.size(); ++lift)
        if (&fixtures_.Lifts[lift]->Object() == &ground->Object())
            return lift;
    return std::nullopt;
}

std::vector<std::size_t> Survey::Beside(Vec2 feet) const {
    std::vector<std::size_t> spots;
    const Rect near = Rect::FromCenter(feet, BesideWithin * 2.0f);
    // For feet at x 10 the box runs from 9.4 to 10.6, which is columns 19 to 21; the exact test
    // follows in the loop.
    const auto end = spotIn_.lower_bound({RoundToInt(near.Max.x * 2) + 1, 0});
    for (auto entry = spotIn_.lower_bound({std::max(RoundToInt(near.Min.x * 2), 0), 0}); entry != end; ++entry)
        if (near.Contains(spots_[entry->second].Feet))
            spots.push_back(entry->second);
    return spots;
}

Survey::Times Survey::TimesTo(const Goal& goal, Ways ways, std::optional<Vec2> asker) const {
    Times times;
    for (const Spot& spot : spots_)
        times.push_back(!spot.IsAboard && goal(spot.Feet) ? 0 : Unreachable);
    return Spread(std::move(times), &Spot::In, ways, asker, Unreachable);
}

Survey::Times Survey::TimesFrom(const Motor& hero, float limit) const {
    Times times(spots_.size(), Unreachable);
    const auto lift = LiftOf(hero.Ground());
    for (const std::size_t spot : lift ? std::vector{*lift} : Beside(hero.Position))
        times[spot] = 0;
    return Spread(std::move(times), &Spot::Out, Ways::OpenNow, {}, limit);
}

Survey::Times Survey::Spread(Times times, std::vector<Way> Spot::*ways, Ways which, std::optional<Vec2> asker,
                             float limit) const {
    Gates shut;
    for (std::size_t gate = 0; gate < gates_.size(); ++gate)
        shut[gate] = which == Ways::OpenNow && !Fixtures::IsOpen(*gates_[gate]);
    using Entry = std::pair<float, std::size_t>;
    std::priority_queue<Entry, std::vector<Entry>, std::greater<>> open;
    for (std::size_t spot = 0; spot < times.size(); ++spot)
        if (times[spot] == 0)
            open.emplace(0, spot);

    const std::vector<std::size_t> askerSpots = asker ? Beside(*asker) : std::vector<std::size_t>();
    while (!open.empty()) {
        const auto [time, spot] = open.top();
        open.pop();
        // A shorter time was found after this entry was queued, so the entry is out of date.
        if (time > times[spot])
            continue;
        // Once the asker's spot is settled at 12 seconds, say, nothing of 15 or more is added.
        // Spots left out stay Unreachable.
        if (std::ranges::count(askerSpots, spot) > 0)
            limit = std::min(limit, time + SearchMargin);
        for (const Way& way : spots_[spot].*ways)
            if (time + way.Seconds < std::min(times[way.Other], limit) && (way.Needs & shut).none())
                open.emplace(times[way.Other] = time + way.Seconds, way.Other);
    }
    return times;
}

float Survey::TimeAt(const Times& times, Vec2 feet, const Collider* ground) const {
    // Half a ride stands in for the part still to come, wherever the lift is.
    if (const auto lift = LiftOf(ground))
        return times[*lift] + RideTime / 2;
    float best = Unreachable;
    for (const std::size_t spot : Beside(feet))
        best = std::min(best, times[spot] + std::abs(spots_[spot].Feet.x - feet.x) * TimePerUnitAside);
    return best;
}

std::optional<Vec2> Survey::Nearest(const Times& times, const Goal& goal) const {
    std::optional<Vec2> nearest;
    float least = Unreachable;
    for (std::size_t spot = 0; spot < times.size(); ++spot) {
        // The comparison is strict, so an unreachable spot is never returned.
        if (times[spot] < least && !spots_[spot].IsAboard && goal(spots_[spot].Feet)) {
            least = times[spot];
            nearest = spots_[spot].Feet;
        }
    }
    return nearest;
}

std::optional<Vec2> Survey::DeadEnd(const Goal& goal) const {
    const Times times = TimesTo(goal, Ways::All);
    // Spots that no way leads into are skipped, since the hero cannot end up there by moving
    // about.
    for (std::size_t spot = 0; spot < times.size(); ++spot)
        if (times[spot] == Unreachable && !spots_[spot].In.empty())
            return spots_[spot].Feet;
    return std::nullopt;
}

} // namespace zephyrant::player
