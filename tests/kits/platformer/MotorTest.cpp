/*
 * Drives a Motor step by step over levels built from boxes and polygons and checks how it runs,
 * jumps, climbs and collides. Start() loads a level, places the motor and lets it idle briefly;
 * Run() then feeds one input for a number of steps, adds up the jumps and reports the top height.
 * A step is 0.02 seconds, since speed 7 moves the motor 0.14 units in one, so the step counts
 * below stand for times.
 */
#include "kits/platformer/Motor.h"

#include "support/SceneTest.h"

namespace zephyrant {
namespace {

// The box reads x, y, width, height: "-5,-1,50,1" spans x = -5 to 45 with its top at y = 0, where
// Start() puts the feet by default.
std::string Box(std::string_view box, std::string_view layer = "Ground") {
    return fmt::format(R"(<Object name="Box" layer="{}"><Shape Box="{}"/><BoxCollider/></Object>)", layer, box);
}

std::string Polygon(std::string_view points) {
    return fmt::format(R"(<Object name="Slope" layer="Ground"><PolygonCollider Points="{}"/></Object>)", points);
}

constexpr MotorInput Idle;
constexpr MotorInput Right{.Move = {1, 0}};
constexpr MotorInput Jump{.JumpPressed = true, .JumpHeld = true};
constexpr MotorInput HoldJump{.JumpHeld = true};

class MotorTest : public SceneTest {
protected:
    void Start(const std::string& level, Vec2 feet = {0, 0}) {
        Load(level);
        Hero.Place(feet);
        Run(Idle, 3);
    }

    /// Returns the greatest height on the way.
    float Run(const MotorInput& input, int steps = 1) {
        // The present height counts too, so a run that only falls returns the height it began at.
        float top = Hero.Position.y;
        for (int i = 0; i < steps; ++i) {
            Jumps += Hero.Step(input, Service<Physics>()).Jumped;
            top = std::max(top, Hero.Position.y);
        }
        return top;
    }

    Motor Hero;
    int Jumps = 0;
};

TEST_F(MotorTest, StartsAndStopsInATenthOfASecond) {
    Start(Box("-5,-1,50,1"));
    // Full speed must come with the fifth step, not the fourth: 5 * 0.02 = 0.1 seconds.
    Run(Right, 4);
    EXPECT_LT(Hero.Velocity.x, 6);
    Run(Right);
    EXPECT_NEAR(Hero.Velocity.x, 7, 1e-3);
    Run(Idle, 5);
    EXPECT_NEAR(Hero.Velocity.x, 0, 1e-3);
}

TEST_F(MotorTest, JumpHeightFollowsTheButtonAndASecondJumpMustBeEarned) {
    Start(Box("-5,-1,50,1"));
    Run(Jump);
    EXPECT_NEAR(Run(HoldJump, 60), 3.35, 0.05);
    Run(Jump);
    EXPECT_LT(Run(Idle, 60), 1.5);
    for (const int allowed : {1, 2}) {
        Hero.NumberOfJumps = allowed;
        Jumps = 0;
        // The presses come 10 steps apart, all within one flight, so those beyond the allowed
        // number find no ground to jump from.
        for (int press = 0; press < 3; ++press) {
            Run(Jump);
            Run(HoldJump, 9);
        }
        Run(Idle, 80);
        EXPECT_EQ(Jumps, allowed);
    }
}

TEST_F(MotorTest, ForgivesAJumpATenthOfASecondLateOrEarly) {
    Start(Box("-5,-1,6,1") + Box("-5,-9,50,1"));
    while (Hero.IsGrounded())
        Run(Right);
    // The copy holds the motor's state in its first step off the ledge, so each case below replays
    // the same fall.
    const Motor atTheEdge = Hero;
    int stepsToLand = 0;
    for (; !Hero.IsGrounded(); ++stepsToLand)
        Run(Right);

    // The press comes one step after pressAfter. With stepsToLand - 5 it is 4 steps before landing
    // and still counts; with stepsToLand - 9 it is 8 steps before and has lapsed.
    for (const auto& [pressAfter, jumps] : {std::pair(4, 1), {8, 0}, {stepsToLand - 9, 0}, {stepsToLand - 5, 1}}) {
        Hero = atTheEdge;
        Jumps = 0;
        Run(Right, pressAfter);
        Run(Jump);
        Run(Idle, 60);
        EXPECT_EQ(Jumps, jumps) << pressAfter;
    }
}

TEST_F(MotorTest, ACeilingCornerNudgesAndACeilingStops) {
    // The ceiling's corner at x = 0.1 only just overlaps a hero at x = 0, who must slip past it
    // and rise above 3.2.
    Start(Box("-5,-1,50,1") + Box("0.1,3,5,1"));
    Run(Jump);
    EXPECT_GT(Run(HoldJump, 60), 3.2);
    Hero.Place({2, 0});
    Run(Jump, 2);
    // Under the middle of the ceiling the head stops at 3, which leaves the feet at 1.2.
    EXPECT_NEAR(Run(HoldJump, 60), 1.2, 0.02);
}

TEST_F(MotorTest, KeepsItsPaceAndItsFootingOverSeamsSlopesAndKerbs) {
    std::string level = Polygon("10,0; 13,3; 13,0") + Box("13,0,2,3") + Polygon("15,-1; 15,3; 19,0; 22,1; 25,0; 25,-1");
    // One-unit tiles put a seam at every whole x; the tile at 30 is 1.2 high and makes a kerb of
    // 0.2.
    for (int x = -1; x < 40; ++x)
        level += Box(fmt::format("{},-1,1,{}", x, x == 30 ? 1.2 : 1));
    Start(level);
    for (const float direction : {1.0f, -1.0f}) {
        // These steps keep the speeding up, and later the turn at the far end, out of the
        // measurement.
        Run({.Move = {direction, 0}}, 10);
        for (int step = 0; step < 240; ++step) {
            const float before = Hero.Position.x;
            Run({.Move = {direction, 0}});
            ASSERT_NEAR(Hero.Position.x - before, direction * 0.14, 1e-3) << before;
            ASSERT_TRUE(Hero.IsGrounded()) << before;
        }
    }
}

TEST_F(MotorTest, RandomPlayNeverEntersASolidOrGetsStuck) {
    Start(Box("-11,-1,22,1") + Box("-10.05,0,0.05,9") + Box("10,0,0.05,9") + Box("-11,9,22,0.05") +
          Polygon("2,0; 4,2; 5,0") + Polygon("5,0; 6,2.5; 7,0") + Polygon("-10,1; -5,4; -10,4") + Box("-3,1.9,2,0.1") +
          Box("-1,4,4,0.3", "OneWayPlatforms"));
    Random random(7);
    MotorInput input;
    int airborne = 0;
    for (int step = 0; step < 30000; ++step) {
        if (random.Chance(0.08f))
            input = {Vec2(random.Range(-1, 2), random.Range(-1, 2)), false, random.Chance(0.7f)};
        input.JumpPressed = random.Chance(0.04f);
        if (random.Chance(0.01f))
            Hero.StartDash();
        Run(input);
        // Counts steps without ground, dash or jump press; 100 of them, 2 seconds, mean the hero
        // hangs somewhere.
        airborne = Hero.IsGrounded() || Hero.IsDashing() || input.JumpPressed ? 0 : airborne + 1;
        ASSERT_LT(airborne, 100) << Hero.Position.x << "," << Hero.Position.y;
        // The box is shrunk by 0.002 so that mere contact is no overlap. One-way ledges are left
        // out, as the hero may pass through them.
        ASSERT_FALSE(Service<Physics>().Separation(Hero.Box().Expanded(-0.002f), Layer::Ground)) << step;
        // The walls are only 0.05 thick, so a hero who tunnelled through would overlap nothing;
        // this catches him outside.
        ASSERT_TRUE(Rect({-10, 0}, {10, 9}).Contains(Hero.Box().Center())) << step;
    }
}

TEST_F(MotorTest, JumpsUpAndDropsDownThroughAOneWayLedge) {
    Start(Box("-5,-1,50,1") + Box("-2,2.5,4,0.5", "OneWayPlatforms"));
    Run(Jump);
    Run(HoldJump, 60);
    EXPECT_NEAR(Hero.Position.y, 3, 0.02);
    Run({.Move = {0, -1}, .JumpPressed = true});
    Run(Idle, 40);
    EXPECT_NEAR(Hero.Position.y, 0, 0.02);
}

TEST_F(MotorTest, ClimbsALadderOntoItsLedgeAndBackDown) {
    Start(Box("-5,-1,50,1") + Box("-2,7.5,4,0.5", "OneWayPlatforms") +
          R"(<Object name="Ladder" layer="Ladders"><BoxCollider Size="1,8" Offset="0,4" IsTrigger="true"/></Object>)");
    Run({.Move = {0, 1}}, 40);
    // Holding still must keep this height exactly, hence the comparison without a tolerance below.
    const float height = Run(Idle);
    Run(Idle, 20);
    EXPECT_TRUE(Hero.IsClimbing());
    EXPECT_EQ(Hero.Position.y, height);
    Run({.Move = {0, 1}}, 80);
    EXPECT_TRUE(Hero.IsGrounded());
    EXPECT_NEAR(Hero.Position.y, 8, 0.02);
    Run({.Move = {0, -1}}, 120);
    EXPECT_FALSE(Hero.IsClimbing());
    EXPECT_NEAR(Hero.Position.y, 0, 0.02);
}

} // namespace
} // namespace zephyrant
