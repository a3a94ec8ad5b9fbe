/*
 * Checks when cannons fire, from where, how fast, and when their bullets disappear. Each test
 * writes a bullet template, loads a cannon that names it, lets time pass and looks at the bullets
 * then alive or at the hits noted by HazardTest. Times are probed shortly before and after the
 * expected moment, which leaves room for whole frames.
 */
#include "level/Cannons.h"

#include "level/HazardTest.h"
#include "level/Tubes.h"
#include "platform/animation/Animator.h"
#include "platform/base/DataNode.h"

namespace zephyrant {

namespace {

using CannonsTest = HazardTest;

TEST_F(CannonsTest, ASingleShotComesAfterOnePeriodAndFliesTheWayItsPointIsMirrored) {
    AddCreature("Far", {-15, 0});
    // The point's scale of -1 mirrors the shot to the left, towards the creature at x = -15.
    Load(R"(<Object name="Cannon"><Object name="Point" position="-1,0" scale="-1,1"/>
              <SimpleCanon FirePoint="Point" PlayImmediatly="true" PlayOnce="true" Period="1" Bullet=")" +
         BulletTemplate(R"(DefaultDamage="1")").Name() + R"("/></Object>)");
    // Even with PlayImmediatly the first shot waits for the Period of 1 second.
    RunSeconds(0.9);
    EXPECT_TRUE(Bullets().empty());
    RunSeconds(0.2);
    ASSERT_EQ(Bullets().size(), 1u);
    EXPECT_EQ(Bullets()[0]->Object().LocalScale().x, -1);
    RunSeconds(5);
    // A single entry also shows that no second shot followed in five more seconds.
    EXPECT_THAT(Hits, testing::ElementsAre("Far:20"));
}

TEST_F(CannonsTest, AShotThatMeetsNothingStillReturnsToItsPool) {
    Load("<Object name='Cannon'><SimpleCanon FirePoint='.' Bullet='" + BulletTemplate("").Name() + "'/></Object>");
    At<SimpleCanon>("Cannon").LaunchBullet();
    RunSeconds(59);
    // A bullet that hits nothing lives for about a minute: still there after 59 seconds, gone
    // after 61.
    EXPECT_EQ(Bullets().size(), 1u);
    RunSeconds(2);
    EXPECT_TRUE(Bullets().empty());
}

TEST_F(CannonsTest, AVolleyFallsFromDifferentPointsAndIsFollowedByOnePair) {
    std::string points;
    for (int i = 0; i < 5; ++i)
        points += fmt::format(R"(<Object name="{0}" position="{0},0"/>)", i);
    Load(R"(<Object name="Ship"><SpaceshipCanon VerticalFirePoints="0;1;2;3;4" HorizontalFirePoints="0;1;2" Period="1"
              StepDelay="0.5" Bullet=")" +
         BulletTemplate("").Name() + R"("/>)" + points + "</Object>");
    auto& cannon = At<SpaceshipCanon>("Ship");
    cannon.StartRoutine(cannon.Attack());
    // Twelve rounds give two shots from the same point many chances to turn up.
    for (int cycle = 0; cycle < 12; ++cycle) {
        // The first pair falls after 1 second and the second 0.5 later, so 1.25 lies between them.
        // Every round ends at the second pair, which keeps the next one in time.
        RunSeconds(1.25);
        ASSERT_EQ(Bullets().size(), 2u);
        EXPECT_NE(Bullets()[0]->Object().Position().x, Bullets()[1]->Object().Position().x);
        EXPECT_EQ(Bullets()[0]->Speed, Vec2(0, -6));
        EXPECT_EQ(Bullets()[0]->Object().Rotation(), 90);
        ASSERT_TRUE(RunUntil([] { return Bullets().size() == 4; }, 0.3));
        for (UniversalBullet* bullet : Bullets())
            bullet->DestroyBullet();
    }
    // Disabling the component must also stop the attack routine that is under way.
    cannon.SetEnabled(false);
    RunSeconds(3);
    EXPECT_TRUE(Bullets().empty());
}

TEST_F(CannonsTest, OneThatWouldHangOrDivideByZeroIsRefused) {
    // A repeating cannon with no period would fire for ever without time passing. The objects are
    // inactive, so the error has to come from loading and not from the first shot.
    for (const std::string cannon :
         {"<SimpleCanon Period='0'/>", "<SpaceshipCanon Period='-1'/>", "<SpaceshipCanon Divisor='0'/>"})
        EXPECT_THROW(Load("<Object name='Cannon' active='false'>" + cannon + "</Object>"), DataError) << cannon;
    // With PlayOnce a Period of 0 is allowed, and the shot is there before any time has been run.
    Load("<Object name='Cannon'><SimpleCanon Period='0' PlayOnce='true' PlayImmediatly='true' FirePoint='.' Bullet='" +
         BulletTemplate("").Name() + "'/></Object>");
    EXPECT_EQ(Bullets().size(), 1u);
}

TEST_F(CannonsTest, AcidFansOutAgainstTheTubesFacing) {
    Load(
        R"(<Object name="Tube"><TubeAcidCanon FirePoint="." BulletsCount="3" SpeedIncrement="1,0" Period="0.1" AcidBullet=")" +
        BulletTemplate(R"(Speed="2,1" Layers="Player")").Name() + R"("/></Object>)");
    At<TubeAcidCanon>("Tube").ExecuteCanonAttack();
    RunSeconds(1);
    std::vector<Vec2> speeds;
    for (const UniversalBullet* bullet : Bullets())
        speeds.push_back(bullet->Speed);
    // Shot i flies at 2 + i to the side, with the sign turned round: -2, -3, -4. The upward 1
    // stays.
    EXPECT_THAT(speeds, testing::ElementsAre(Vec2(-2, 1), Vec2(-3, 1), Vec2(-4, 1)));
}

TEST_F(CannonsTest, GasComesFromOneVentAfterTheWholeDelay) {
    Load(R"(<Object name="Vents" template="Hazards/GasVents" GasTube.Delay="75"/>)");
    const auto blowing = [] {
        // Serves as a condition, where any count but 0 is true, and as the number of vents itself.
        return std::ranges::count_if(At("Vents").GetComponentsInChildren<Animator>(),
                                     [](const Animator* vent) { return vent->IsPlaying("Gas"); });
    };
    EXPECT_FALSE(RunUntil(blowing, 74.5));
    // Goes from 74.5 to 75.5 seconds, past the delay of 75.
    RunSeconds(1);
    EXPECT_EQ(blowing(), 1);
}

} // namespace

} // namespace zephyrant
