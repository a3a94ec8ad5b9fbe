/*
 * Steers the hero by trial: a copy of its motor is run through the possible moves, and the
 * cheapest suitable outcome is then played on the real controls. Approach weighs outcomes by the
 * survey's time to the goal, Linger by the way back to where the hero stood. Both call LookAround
 * first, because Foresee and HarmAlong read the threats, live traps and lift positions that it
 * stores. Perform then follows the chosen track step by step and hands control back early when
 * reality departs from it.
 */
#include "play/player/Walker.h"

#include "kits/platformer/LevelManager.h"
#include "kits/platformer/PathMover.h"
#include "level/InSceneTeleport.h"
#include "platform/physics/Collider.h"
#include "play/player/Sight.h"

namespace zephyrant::player {
namespace {

// Seconds.
constexpr float HarmOfAHit = 3;
// Charged for each physics step spent in a trap, so ten steps weigh as much as one hit: 10 * 0.3 =
// 3.
constexpr float HarmOfAStepInATrap = 0.3f;
constexpr float JumpEffort = 0.2f;
// A move has to save more than this to count as progress. Approach adds twice as much to estimates
// away from the goal, so the last step onto it, from 0.06 or more down to 0, still counts.
constexpr float LeastHeadway = 0.03f;
// Larger estimates are cut to exactly this value, which is why Approach may test for it with ==.
constexpr float TimeOffTheMap = 1000;
constexpr double PatienceWithDanger = 2.5;
constexpr double PatienceWithLifts = 20;

// Physics steps.
constexpr std::size_t DangerHorizon = 30;
constexpr std::size_t StepsBetweenLooks = 6;

// Units.
constexpr float OffCourse = 0.05f;
constexpr float NearbyLift = 14;
constexpr float DeckMiddle = 0.35f;

const Collider* LiftUnder(const Motor& motor) {
    const Collider* ground = motor.Ground();
    return ground && ground->GetComponent<PathMover>() ? ground : nullptr;
}

} // namespace

float Walker::Outlook::Cost() const {
    const float effort = Plan.JumpAt == Move::Never ? 0 : JumpEffort;
    // Counted at a little less than it takes, so that of two moves as good the longer one is made.
    return 0.8f * static_cast<float>(Track.size()) * GameClock().PhysicsStep() + effort + Harm + TimeLeft;
}

// The complement gives chance_ a seed different from that of alertness_, while both still follow
// from the one passed in.
Walker::Walker(Hands& hands, Survey& survey, std::uint64_t seed)
    : hands_(hands), survey_(survey), alertness_(seed), chance_(~seed), world_(Layer::MovingOneWayPlatforms) {}

bool Walker::Approach(const Goal& goal) {
    const Motor& hero = HeroMotor();
    if (hero.IsGrounded())
        survey_.Include(hero);
    // In the air or on a lift the position is about to change by itself, so the survey is given
    // none to start from.
    const bool isSettled = hero.IsGrounded() && !LiftUnder(hero);
    const auto times =
        survey_.TimesTo(goal, Survey::Ways::OpenNow, isSettled ? std::optional(hero.Position) : std::nullopt);
    // Passing the goal on a lift is no arrival, since the lift would carry the hero on.
    const Estimate timeLeft = [&](const Motor& motor) {
        if (!LiftUnder(motor) && goal(motor.Position))
            return 0.0f;
        return std::min(survey_.TimeAt(times, motor.Position, motor.Ground()) + 2 * LeastHeadway, TimeOffTheMap);
    };
    // In mid-air this is no reason to give up: a place off the map may be crossed on the way, and
    // a landing still has to be chosen.
    if (hero.IsGrounded() && timeLeft(hero) == TimeOffTheMap)
        return false;
    if (!TakeTeleport(times))
        Perform(Choose(timeLeft));
    return true;
}

void Walker::Linger(float facing) {
    LookAround();
    // Time spent here on purpose must not count as waiting when Choose next measures its patience.
    lastHeadway_ = hands_.Seconds();
    const Vec2 here = HeroMotor().Position;
    // Sideways distance is turned into walking time; each unit of height simply counts as a
    // second.
    const Estimate timeBack = [&](const Motor& motor) {
        const Vec2 offset = glm::abs(motor.Position - here);
        return offset.x / motor.WalkSpeed + offset.y;
    };
    const Outlook rest = Foresee(Rest(facing), timeBack);
    if (rest.Harm == 0 && HeroMotor().IsGrounded())
        return Perform(rest);
    Perform(std::ranges::min(ForeseeAll(timeBack), {}, &Outlook::Cost));
}

Walker::Outlook Walker::Choose(const Estimate& timeLeft) {
    LookAround();
    const std::vector<Outlook> outlooks = ForeseeAll(timeLeft);
    const Outlook& best = *std::ranges::min_element(outlooks, {}, &Outlook::Cost);
    if (!HeroMotor().IsGrounded())
        return best;

    const float now = timeLeft(HeroMotor());
    const Outlook* onward = nullptr;
    // Finds the cheapest move that brings real headway. It may differ from the cheapest of all,
    // which can be to stand still.
    for (const Outlook& outlook : outlooks)
        if (outlook.TimeLeft < now - LeastHeadway && (!onward || outlook.Cost() < onward->Cost()))
            onward = &outlook;
    const double waited = hands_.Seconds() - lastHeadway_;
    // A harmless move is made at once. One that hurts is taken after more than 2.5 seconds without
    // headway, so that a danger has time to pass first.
    if (onward && (onward->Harm == 0 || waited > PatienceWithDanger)) {
        lastHeadway_ = hands_.Seconds();
        return *onward;
    }
    // ForeseeAll puts standing still at the front; this line depends on that order.
    const Outlook& rest = outlooks.front();
    if (rest.Harm > 0)
        return best;
    // With a lift nearby the hero stands for up to 20 seconds before shuffling; with none it
    // shuffles at once.
    const double patience = world_.Decks.empty() ? 0 : PatienceWithLifts;
    if (onward || waited < patience || LiftUnder(HeroMotor()))
        return rest;

    // The survey's way starts a little to one side: shuffle about.
    const Outlook& shuffle = outlooks[chance_.Range(0, static_cast<int>(outlooks.size()))];
    // A random move must be harmless and may lose less than a second. Failed outlooks carry harm,
    // so they are refused here too.
    return shuffle.Harm == 0 && shuffle.TimeLeft < now + 1 ? shuffle : rest;
}

/// Standing, but for turning round or getting to the middle of a lift.
Move Walker::Rest(float facing) const {
    const Motor& hero = HeroMotor();
    // On a lift, centring comes before turning. If the middle is at x = 5 and the hero at 4.5, the
    // offset of 0.5 exceeds 0.35 and the stick goes right.
    if (const Collider* lift = LiftUnder(hero))
        if (const float offset = lift->Bounds().Center().x - hero.Position.x; std::abs(offset) > DeckMiddle)
            return {.Stick = {glm::sign(offset), 0}, .Until = 2};
    const bool mustTurn = facing != 0 && (facing > 0) != hero.IsFacingRight;
    return {.Stick = {facing, 0}, .Until = mustTurn ? 1 : 0};
}

bool Walker::TakeTeleport(const Survey::Times& times) {
    const Motor& hero = HeroMotor();
    for (const InSceneTeleport* teleport : survey_.Level().Teleports) {
        if (!hero.IsGrounded() || !Fixtures::IsOpen(teleport->Object()) ||
            !BoundsOf(teleport->Object()).Overlaps(hero.Box()))
            continue;
        const Vec2 exit = FloorUnder(teleport->Waypoint->Position());
        // The exit must save more than half a second, or two linked teleports with nearly equal
        // times could send the hero back and forth.
        if (survey_.TimeAt(times, exit) < survey_.TimeAt(times, hero.Position) - 0.5f) {
            Hands::LetGo();
            hands_.Press("Use");
            return true;
        }
    }
    return false;
}

void Walker::LookAround() {
    threats_ = alertness_.Threats();
    liveTraps_.clear();
    for (const SceneObject* trap : survey_.Level().Traps)
        if (Fixtures::IsLive(*trap) && IsInView(BoundsOf(*trap)))
            liveTraps_.push_back(BoundsOf(*trap));
    WatchLifts();
}

// Fills world_.Decks and deckTracks_ in step: the same index means the same lift in both, and
// MoveDecks relies on it.
void Walker::WatchLifts() {
    world_.Decks.clear();
    deckTracks_.clear();
    for (const PathMover* lift : survey_.Level().Lifts) {
        const Vec2 place = lift->Object().Position();
        Rect path{place, place};
        for (const Vec2 stop : lift->Stops())
            path = path.Including(stop);
        // Measured from the whole path, not from where the lift is now. With stops at x = 0 and x
        // = 20, the hero may be anywhere from -14 to 34.
        if (!path.Expanded(NearbyLift).Contains(HeroMotor().Position))
            continue;
        auto& deck = lift->RequireComponent<Collider>();
        const Rect box = deck.Bounds();
        world_.Decks.push_back({box, &deck});
        // Entry 0 is the box as it stands, so the box after simulated step n is entry n + 1. The
        // forecast has to cover Move::Landing steps for that index to exist.
        std::vector<Rect>& track = deckTracks_.emplace_back(1, box);
        for (const Vec2 later : lift->Forecast(Move::Landing))
            track.push_back(box.Moved(later - place));
    }
}

std::vector<Walker::Outlook> Walker::ForeseeAll(const Estimate& timeLeft) {
    std::vector<Outlook> outlooks{Foresee(Rest(0), timeLeft)};
    for (const Move& move : Move::All())
        outlooks.push_back(Foresee(move, timeLeft));
    return outlooks;
}

Walker::Outlook Walker::Foresee(const Move& move, const Estimate& timeLeft) {
    Outlook outlook{move};
    Motor motor = HeroMotor();
    // Shrunk by half the hero's width, because the centre is what gets clamped: a hero 1 wide in a
    // level from 0 to 50 stays between 0.5 and 49.5.
    const Rect room = Service<LevelManager>().LevelBounds->Expanded(-motor.Size.x / 2);
    for (int step = 0; step < Move::Landing; ++step) {
        MoveDecks(motor, step);
        motor.Step(move.InputAt(step, motor), world_);
        motor.Position.x = std::clamp(motor.Position.x, room.Min.x, room.Max.x);
        outlook.Track.push_back(motor.Position);
        if (survey_.Level().IsFatal(motor.Box()))
            break;
        if (move.IsOverAfter(step, motor)) {
            outlook.Harm = HarmAlong(outlook.Track);
            outlook.TimeLeft = timeLeft(motor);
            return outlook;
        }
    }
    // Reached when the move ends in something fatal or is not over within Move::Landing steps.
    // TimeLeft stays Unreachable as well, so such a move never counts as headway.
    outlook.Harm = Unreachable;
    return outlook;
}

// All boxes are moved before the hero is carried, so that Carry meets every deck in its new place.
// Step 0 also puts back the decks that the previous foresight left at its end.
void Walker::MoveDecks(Motor& motor, std::size_t step) {
    for (std::size_t deck = 0; deck < deckTracks_.size(); ++deck)
        world_.Decks[deck].Box = deckTracks_[deck][step + 1];
    for (std::size_t deck = 0; deck < deckTracks_.size(); ++deck)
        if (motor.Ground() == world_.Decks[deck].Real)
            motor.Carry(deckTracks_[deck][step + 1].Min - deckTracks_[deck][step].Min, world_);
}

/// A short move is judged as if the hero then stayed at its end.
float Walker::HarmAlong(const std::vector<Vec2>& track) const {
    // The track must not be empty. A move of 10 steps is tested for 30, the last 20 of them at its
    // final position, with the time for the threats running on.
    const auto stepsWhere = [&](const auto& hurts) {
        float steps = 0;
        for (std::size_t step = 0; step < std::max(track.size(), DangerHorizon); ++step)
            if (hurts(HeroBoxAt(track[std::min(step, track.size() - 1)]),
                      static_cast<float>(step + 1) * GameClock().PhysicsStep()))
                ++steps;
        return steps;
    };
    float harm = 0;
    // A threat counts once however long it touches the hero, whereas a trap adds harm for each
    // step.
    for (const Threat& threat : threats_)
        if (stepsWhere([&](const Rect& body, float seconds) { return threat.Hits(body, seconds); }) > 0)
            harm += HarmOfAHit;
    for (const Rect& trap : liveTraps_)
        harm += HarmOfAStepInATrap * stepsWhere([&](const Rect& body, float) { return trap.Overlaps(body); });
    return harm;
}

/// Breaks off when knocked off course, and on the ground whenever there is something to look out for.
void Walker::Perform(const Outlook& outlook) {
    for (std::size_t step = 0; step < outlook.Track.size(); ++step) {
        hands_.Steer(outlook.Plan.InputAt(static_cast<int>(step), HeroMotor()));
        if (glm::distance(HeroMotor().Position, outlook.Track[step]) > OffCourse && step > 0)
            return;
        if ((step + 1) % StepsBetweenLooks != 0)
            continue;
        const bool isWary = !alertness_.Threats().empty() || !EnemiesInView().empty();
        // Before the planned jump step has passed the move goes on, so a run-up is not cut short
        // at the edge.
        if (isWary && HeroMotor().IsGrounded() && static_cast<int>(step) > outlook.Plan.JumpAt)
            return;
    }
}

} // namespace zephyrant::player
