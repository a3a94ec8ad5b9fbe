/*
 * Fires bullets and places traps among creatures, lets game time run, then compares the recorded
 * hits, positions and live bullets with what speed, delay and period predict. Bullets start at the
 * origin, so run time fixes how far they get. Some tests fire twice from one template to show that
 * a pooled object brings nothing over from its last life.
 */
#include "level/HazardTest.h"

namespace zephyrant {

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class BulletTest : public HazardTest {
protected:
    static UniversalBullet& Fire(const Template& bullet) {
        return Service<Spawner>().SpawnInPool(bullet, Vec2(0)).RequireComponent<UniversalBullet>();
    }
};

TEST_F(BulletTest, HitsTheFirstCreatureOrWithMassDamageEachOnItsPath) {
    AddCreature("Near", {3, 0});
    AddCreature("Far", {6, 0});
    // In 0.4 s at speed 12 a bullet covers 4.8 units, past Near at 3 but short of Far at 6. The
    // one without damage records no hit, yet must end there too.
    for (const char* fields : {R"(Speed="12,0" DefaultDamage="5")", R"(Speed="12,0")"}) {
        Fire(BulletTemplate(fields));
        RunSeconds(0.4);
        EXPECT_THAT(Bullets(), IsEmpty()) << fields;
    }
    Fire(BulletTemplate(R"(Speed="12,0" DefaultDamage="5" MassDamage="true")")).Damage = Damage{.Value = 9};
    Fire(BulletTemplate(R"(Speed="12,0" DefaultDamage="1" Layers="Player")"));
    // 0.8 s is 9.6 units and 0.9 s is 10.8, so MaxDistance has to lie between them.
    RunSeconds(0.8);
    EXPECT_EQ(Bullets().size(), 2u);
    RunSeconds(0.1);
    EXPECT_THAT(Bullets(), IsEmpty()) << "both are past MaxDistance";
    EXPECT_THAT(Hits, ElementsAre("Near:5", "Near:9", "Far:9"));
}

TEST_F(BulletTest, FliesTheWayItsShooterFacesOncePerFlight) {
    AddCreature("Shooter", {0, 9}).IsFacingRight = false;
    const auto shooter = std::dynamic_pointer_cast<EnemyViewModel>(At<View>("Shooter").ViewModelObject());
    const Template original = BulletTemplate(R"(Speed="2,0")");
    UniversalBullet& bullet = Fire(original);
    bullet.Damage = Damage{.Source = shooter};
    RunSeconds(1);
    bullet.BulletSleep();
    RunSeconds(1);
    bullet.BulletUnsleep();
    RunSeconds(1);
    // Two seconds of flight at speed 2 give -4; turning again on waking would bring the bullet
    // back to 0.
    EXPECT_NEAR(bullet.Object().Position().x, -4, 0.1);

    bullet.DestroyBullet();
    RunFrames();
    ASSERT_EQ(&Fire(original), &bullet);
    bullet.IsSpeedOverrided = true;
    RunSeconds(1);
    EXPECT_NEAR(bullet.Object().Position().x, 2, 0.1);
}

TEST_F(BulletTest, AimsWithItsWholeSpeedAndKeepsItForATargetAtTheMuzzle) {
    UniversalBullet& bullet = Fire(BulletTemplate(R"(Speed="3,4" AimToTarget="true")"));
    SceneObject& target = SceneObject::Create("Target");
    // Bullet and target share one spot here, so there is no direction to take. Speed must keep its
    // length of 5, from (3, 4), for the second call to turn upwards.
    bullet.SetTargetPosition(&target);
    target.SetPosition({0, 7});
    bullet.SetTargetPosition(&target);
    EXPECT_EQ(bullet.Speed, Vec2(0, 5));
}

TEST_F(BulletTest, WaitsOutItsDelayAndLeavesItsEndToItsAnimation) {
    AddCreature("A", {0, 0});
    AddCreature("B", {0, 0});
    WriteData("animations/Fizzle.xml", R"xml(<Animator><Bool name="BulletDestroy"/>
        <State name="Fly" loop="true"><Go to="End" when="BulletDestroy"/></State>
        <State name="End" next=""><Event time="0.5" call="DestroyBullet"/></State></Animator>)xml");
    const Template mine = BulletTemplate(R"(DefaultDamage="5" StartDelay="1" IsDestroyableByInnerSource="true")",
                                         R"(<Animator Controller="Fizzle"/>)");
    for (int flight = 0; flight < 2; ++flight) {
        Hits.clear();
        Fire(mine);
        RunSeconds(0.9);
        EXPECT_THAT(Hits, IsEmpty());
        // The hit falls at 1 s and the End state calls DestroyBullet 0.5 s later, so at 1.3 s the
        // bullet is spent but still there, and at 1.7 s it is gone.
        RunSeconds(0.4);
        EXPECT_THAT(Hits, ElementsAre("A:5"));
        EXPECT_EQ(Bullets().size(), 1u);
        RunSeconds(0.4);
        EXPECT_THAT(Bullets(), IsEmpty());
    }
}

TEST_F(BulletTest, AnExplosionsTimerDoesNotReachItsNextLife) {
    WriteData("templates/Blast.xml", "<Object/>");
    const Template bullet = BulletTemplate(R"(BulletExplosion="Blast" ExplosionDuration="1")");
    Fire(bullet).DestroyBullet();
    SceneObject& blast = At("Blast");
    Service<Spawner>().Despawn(blast);
    RunSeconds(0.6);
    // The second blast lives from 0.6 s to 1.6 s. A timer left from the first would end it at 1 s,
    // before the check at 1.2 s.
    Fire(bullet).DestroyBullet();
    RunSeconds(0.6);
    EXPECT_TRUE(blast.IsActive());
    RunSeconds(0.5);
    EXPECT_FALSE(blast.IsActive());
}

using TrapTest = HazardTest;

TEST_F(TrapTest, HitsOnceForEachStayOrOnOneCountdownForAll) {
    Load(R"(<Object name="Once"><BoxCollider Size="2" IsTrigger="true"/><UniversalTrap DefaultDamage="1"/></Object>
            <Object name="Often" position="9,0"><BoxCollider Size="2" IsTrigger="true"/>
              <UniversalTrap DefaultDamage="2" Period="2"/></Object>)");
    AddCreature("A", {0, 0});
    AddCreature("B", {0, 0});
    RunSeconds(1.5);
    At("A").SetPosition({9, 0});
    // A gets two hits within 0.6 s of arriving although Period is 2, so the countdown was already
    // running and did not start with A's entry.
    RunSeconds(0.6);
    EXPECT_THAT(Hits, ElementsAre("A:1", "B:1", "A:2", "A:2"));
    Hits.clear();
    At("A").SetPosition({0, 0});
    // A has come back and is hit anew; B never left, so its one stay earns no second hit.
    RunSeconds(3);
    EXPECT_THAT(Hits, ElementsAre("A:1"));
}

} // namespace

} // namespace zephyrant
