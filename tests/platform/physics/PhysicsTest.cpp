/*
 * Builds small scenes from markup, advances them in frames of 0.02 seconds and checks what the
 * physics reports. Trigger tests attach listeners through Watch, which append to one shared log.
 * Heard empties that log, so each expectation covers just what happened since the last one. The
 * other tests compare positions, velocities and query results with figures worked out from the
 * scene's sizes and speeds. Listeners go on after Load, since they look objects up by name, and
 * before the first Step, which would otherwise pass unheard.
 */
#include "platform/physics/Physics.h"

#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"
#include "platform/physics/TriggerEvents.h"
#include "support/SceneTest.h"

namespace zephyrant {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class PhysicsTest : public SceneTest {
protected:
    // One frame of 0.02 seconds makes one physics step, so Step(50) is a second of game time.
    void Step(int count = 1) {
        for (int i = 0; i < count; ++i)
            App().RunFrame(0.02);
    }

    /// Records "Watcher+Other" and "Watcher-Other".
    TriggerEvents& Watch(const std::string& name) {
        auto& events = At(name).AddComponent<TriggerEvents>();
        // Keep ties each subscription to the component. The handlers copy the name, because they
        // run long after the caller's string may be gone, and reach the log through this.
        events.Keep(
            events.Entered.Subscribe([=, this](Collider& c) { log_.push_back(name + "+" + c.Object().Name()); }));
        events.Keep(
            events.Exited.Subscribe([=, this](Collider& c) { log_.push_back(name + "-" + c.Object().Name()); }));
        return events;
    }

    std::vector<std::string> Heard() { return std::exchange(log_, {}); }
    // Stopping in this destructor's body comes before log_ is destroyed, so a handler that fires
    // during the shutdown still has a log to write to.
    ~PhysicsTest() override { Stop(); }

private:
    std::vector<std::string> log_;
};

constexpr std::string_view Floor =
    R"(<Object name="Floor" layer="Ground"><Shape Box="-20,-1,40,1"/><BoxCollider/></Object>)";

TEST_F(PhysicsTest, TriggersFireForEveryPairingOfBodyKinds) {
    // The four kinds are no body, static, kinematic and dynamic, which makes 16 pairings. The
    // dynamic one has no gravity, or it would fall out of the overlap by itself.
    const std::string kinds[] = {"", R"(<RigidBody Kind="Static"/>)", R"(<RigidBody Kind="Kinematic"/>)",
                                 R"(<RigidBody GravityScale="0"/>)"};
    for (const std::string& zone : kinds) {
        for (const std::string& visitor : kinds) {
            SCOPED_TRACE(zone + " and " + visitor);
            Load(R"(<Object name="Zone"><BoxCollider Size="2" IsTrigger="true"/>)" + zone +
                 R"(</Object><Object name="It" position="1.2,0"><CircleCollider/>)" + visitor + "</Object>");
            int stays = 0;
            const Subscription stayed = Watch("Zone").Stayed.Subscribe([&](Collider&) { ++stays; });
            Watch("It");
            Step(3);
            // The zone reaches to (1, 1), and the circle's centre is now 0.64 from that corner. A
            // test of bounds alone would keep the overlap going.
            At("It").SetPosition({1.45f, 1.45f}); // the bounds still overlap, the shapes do not
            Step(2);
            EXPECT_THAT(Heard(), ElementsAre("Zone+It", "It+Zone", "Zone-It", "It-Zone"));
            // Of the first three steps, the first reports the entry and the other two a stay. The
            // step after the move reports the exit and no stay.
            EXPECT_EQ(stays, 2);
            // Both objects go at once, so that the next pairing can use the same names and starts
            // without overlaps.
            At("Zone").DestroyNow();
            At("It").DestroyNow();
        }
    }
}

TEST_F(PhysicsTest, SwitchingAColliderEndsAndRestartsItsOverlaps) {
    Load(R"(<Object name="Zone"><BoxCollider Size="2" IsTrigger="true"/></Object>
            <Object name="It"><BoxCollider Size="1" IsTrigger="true"/></Object>)");
    Watch("Zone");
    Step();
    // Off and on again between two steps must not cancel out: the old overlap ends and a new one
    // begins, giving the second and third entries of the log. Destroying the object gives the last
    // exit.
    At<Collider>("It").SetEnabled(false);
    At<Collider>("It").SetEnabled(true);
    Step();
    At("It").DestroyNow();
    Step();
    EXPECT_THAT(Heard(), ElementsAre("Zone+It", "Zone-It", "Zone+It", "Zone-It"));
}

TEST_F(PhysicsTest, ATriggerThatLeavesAtItsFirstContactMakesNoOthers) {
    Load(R"(<Object name="First" position="0.5,0"><BoxCollider Size="0.4"/></Object>
            <Object name="Second" position="-0.5,0"><BoxCollider Size="0.4"/></Object>
            <Object name="Shot"><BoxCollider Size="2" IsTrigger="true"/></Object>)");
    Watch("First");
    Watch("Second");
    // The shot spans -1 to 1 and so covers both boxes in the same step. Once its handler switches
    // it off, First is not told of the contact, Second is never paired with it, and no exit is
    // logged.
    const Subscription hit = Watch("Shot").Entered.Subscribe([](Collider&) { At("Shot").SetActive(false); });
    Step(2);
    EXPECT_THAT(Heard(), ElementsAre("Shot+First"));
}

TEST_F(PhysicsTest, TriggersFollowMirroringAndHeedMasksAndIgnoredPairs) {
    Load(R"(<Object name="Body"><Object name="Fist" position="2,0">
              <BoxCollider Size="1" IsTrigger="true" Touches="Enemy"/></Object></Object>
            <Object name="Foe" layer="Enemy" position="-2,0"><BoxCollider Size="1"/></Object>
            <Object name="Spared" layer="Enemy" position="-2,0"><BoxCollider Size="1"/></Object>
            <Object name="Coin" layer="Item" position="-2,0"><BoxCollider Size="1"/></Object>)");
    Watch("Body/Fist");
    Service<Physics>().IgnoreCollision(At<Collider>("Spared"), At<Collider>("Body/Fist"));
    Step();
    EXPECT_THAT(Heard(), IsEmpty());
    // Mirroring the parent carries the fist from x 2 to x -2, where three boxes wait. Coin is left
    // out by the Touches mask and Spared by the ignored pair, which leaves Foe.
    At("Body").SetLocalScale({-1, 1});
    Step();
    EXPECT_THAT(Heard(), ElementsAre("Body/Fist+Foe"));
    // An ignored pair lasts until one of its objects is switched off. After coming back, Spared is
    // touched like any other enemy.
    At("Spared").SetActive(false);
    At("Spared").SetActive(true);
    Step();
    EXPECT_THAT(Heard(), ElementsAre("Body/Fist+Spared"));
}

TEST_F(PhysicsTest, BodiesRestOnSolidsUntilTheirLayersPartOrTheSolidGoes) {
    Load(std::string(Floor) + R"(
        <Object name="Shelf" layer="Walls" position="5,2"><BoxCollider Size="4,1"/></Object>
        <Object name="A" layer="Enemy" position="4,4"><RigidBody/><BoxCollider Size="1"/></Object>
        <Object name="B" layer="Item" position="6,4"><RigidBody/><BoxCollider Size="1"/></Object>)");
    Step(150);
    // The shelf is 1 high around y 2, so its top is at 2.5 and a box of size 1 rests with its
    // centre at 3. On the floor, whose top is at 0, the centre rests at 0.5.
    EXPECT_NEAR(At("A").Position().y, 3, 0.03);
    // A has been at rest by now and has to start falling again when its support stops counting. B,
    // on another layer, must stay where it is.
    Service<Physics>().IgnoreLayerCollision(Layer::Walls, Layer::Enemy);
    Step(150);
    EXPECT_NEAR(At("A").Position().y, 0.5, 0.03);
    EXPECT_NEAR(At("B").Position().y, 3, 0.03);
    At("Shelf").SetActive(false);
    Step(50);
    EXPECT_NEAR(At("B").Position().y, 0.5, 0.03);
}

TEST_F(PhysicsTest, AForceActsForOneStepAndDrawingLagsBetweenSteps) {
    Load(R"(<Object name="It"><RigidBody Mass="2" GravityScale="0"/><BoxCollider Size="1"/></Object>)");
    At<RigidBody>("It").AddForce({1000, 0});
    Step(5);
    App().RunFrame(0.005);
    // A force of 1000 on a mass of 2 for 0.02 seconds gives a speed of 10. Acting in all five
    // steps, it would give 50.
    EXPECT_NEAR(At<RigidBody>("It").Velocity.x, 10, 1e-4);
    EXPECT_NEAR(At("It").Position().x, 1, 1e-4);
    // The short frame makes no step and is a quarter of one. Drawing therefore stands a quarter of
    // the way from the last position but one, 0.8, to the last, 1.0.
    EXPECT_NEAR(At("It").DrawTransform().Origin.x, 0.85, 1e-4);
}

TEST_F(PhysicsTest, AKinematicBodyMovesAsBox2DMovesItWhetherOrNotItHasSolids) {
    const auto body = [](std::string_view name, std::string_view velocity, bool isTrigger) {
        return fmt::format(R"(<Object name="{}"><RigidBody Kind="Kinematic" Velocity="{}" AngularVelocity="200"/>
                              <BoxCollider Size="1" IsTrigger="{}"/></Object>)",
                           name, velocity, isTrigger);
    };
    // All four start at the same place, which does no harm, as Box2D does not let kinematic bodies
    // push each other.
    Load(body("Alone", "3,-1", true) + body("Solid", "3,-1", false) + body("FastAlone", "300,0", true) +
         body("FastSolid", "300,0", false));
    Step(10);
    App().RunFrame(0.005);
    for (const auto& [alone, solid] : {std::pair("Alone", "Solid"), std::pair("FastAlone", "FastSolid")}) {
        SCOPED_TRACE(alone);
        EXPECT_LT(glm::distance(At(alone).Position(), At(solid).Position()), 1e-4f);
        EXPECT_LT(glm::distance(At(alone).DrawTransform().Origin, At(solid).DrawTransform().Origin), 1e-4f);
        EXPECT_NEAR(At(alone).Rotation(), At(solid).Rotation(), 1e-2f);
        EXPECT_LT(glm::distance(At<RigidBody>(alone).Velocity, At<RigidBody>(solid).Velocity), 1e-4f);
    }
    // Two units in 0.02 seconds is a speed of 100, so the 300 asked for is cut down, for the body
    // without solids as well.
    EXPECT_NEAR(At<RigidBody>("FastAlone").Velocity.x, 100, 1e-3); // two units a step at most

    // Turned dynamic, it falls from where it has got to.
    const Vec2 reached = At("Alone").Position();
    At<RigidBody>("Alone").Kind = BodyKind::Dynamic;
    Step(10);
    // Ten steps are 0.2 seconds, so a speed of 3 carries it 0.6 further. Downwards, the speed of 1
    // accounts for 0.2, and gravity has to add more than 0.1.
    EXPECT_NEAR(At("Alone").Position().x, reached.x + 0.6f, 1e-3);
    EXPECT_LT(At("Alone").Position().y, reached.y - 0.2f - 0.1f);
}

TEST_F(PhysicsTest, AColliderIsFoundWhereItIsHoweverItMoves) {
    Load(R"(<Object name="It"><RigidBody Kind="Kinematic" Velocity="20,0"/><BoxCollider Size="1" IsTrigger="true"/>
            </Object>)");
    const Physics& physics = Service<Physics>();
    const auto isAt = [&](Vec2 place) {
        return !physics.FindOverlapping(Rect::FromCenter(place, {0.2f, 0.2f}), LayerMask::All()).empty();
    };
    for (int step = 0; step < 40; ++step) {
        const Vec2 velocity = step < 20 ? Vec2(20, 0) : step < 30 ? Vec2(0) : Vec2(-3, 7);
        At<RigidBody>("It").Velocity = velocity;
        Step();
        const Vec2 place = At("It").Position();
        ASSERT_TRUE(isAt(place)) << step;
        // The probe lies 0.6 to 0.8 behind the previous centre, clear of a box that reaches 0.5.
        // At speed 20, a place two steps old would reach 0.9 and be found. At rest the offset is
        // zero and the probe would hit the box itself, hence the second condition.
        ASSERT_FALSE(isAt(place - 0.02f * velocity - glm::sign(velocity) * 0.7f) && velocity != Vec2(0)) << step;
    }
    At("It").SetPosition({-50, 3});
    Step();
    EXPECT_TRUE(isAt({-50, 3}));
    EXPECT_FALSE(isAt({0, 0}));
}

TEST_F(PhysicsTest, ABoxSlidesOverSeamsAndUpThroughAOneWayLedge) {
    std::string tiles;
    for (int x = 0; x < 20; ++x)
        tiles += fmt::format(R"(<Object name="T" position="{},-0.5"><BoxCollider Size="1"/></Object>)", x);
    Load(tiles + R"(<Object name="Ledge" layer="OneWayPlatforms" position="15,2"><BoxCollider Size="4,0.4"/></Object>
        <Object name="It" position="0,0.5"><RigidBody Friction="0"/><BoxCollider Size="1"/></Object>)");
    At<RigidBody>("It").Velocity.x = 5;
    Step(150);
    // Three seconds at speed 5 make 15 units, provided that no seam between two tiles catches the
    // box. It passes under the ledge, whose lower side is at 1.8.
    EXPECT_NEAR(At("It").Position().x, 15, 0.05);
    At<RigidBody>("It").Velocity = {0, 14};
    Step(80);
    // The ledge's top is at 2.2, so the box came up through it and landed with its centre half a
    // unit higher.
    EXPECT_NEAR(At("It").Position().y, 2.7, 0.03);
}

TEST_F(PhysicsTest, CastsSeeTheHollowOfAConcavePolygon) {
    Load(
        R"(<Object name="Cup" scale="-1,1"><PolygonCollider Points="0,0; 0,3; 1,3; 1,1; 3,1; 4,3; 5,3; 5,0"/></Object>)");
    const Physics& physics = Service<Physics>();
    const auto down = physics.Raycast({-2, 5}, {0, -8}, LayerMask::All());
    ASSERT_TRUE(down);
    // Mirrored, the hollow lies between x -1 and -3 with its floor at y 1. The ray falls 4 of its
    // 8 units to reach it.
    EXPECT_FLOAT_EQ(down->Fraction, 0.5f);
    const auto slope = physics.BoxCast(Rect::FromCenter({-2, 2.5f}, {1, 1}), {-2, 0}, LayerMask::All());
    ASSERT_TRUE(slope);
    // The box's lower left corner starts at (-2.5, 2) and meets the slope at x -3.5, after 1 of 2
    // units. The slope rises 2 for each 1 across, so its normal is (2, 1) divided by the root of
    // 5.
    EXPECT_NEAR(slope->Fraction, 0.5, 1e-5);
    EXPECT_NEAR(slope->Normal.x, 0.894, 1e-3);
    EXPECT_FALSE(physics.Overlaps(Rect::FromCenter({-2, 2}, {1, 1}), LayerMask::All()));
    EXPECT_FALSE(physics.Raycast({-2, 5}, {0, -8}, Layer::Ground));
}

} // namespace
} // namespace zephyrant
