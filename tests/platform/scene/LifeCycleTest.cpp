/*
 * Follows components and their routines from creation to the end of the application. A Diarist
 * writes a line to the shared Diary from its hooks and routines, and the tests let frames pass and
 * compare the lines written since the last TakeDiary. Destroying objects and loading scenes mostly
 * take effect in the next frame, so the point at which RunFrames is called is part of what is
 * tested.
 */
#include "platform/scene/RoutineRunner.h"
#include "platform/scene/TypeBuilder.h"
#include "support/SceneTest.h"

namespace zephyrant {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

struct Diary {
    std::vector<std::string> Lines;
};

std::vector<std::string> TakeDiary() {
    // Takes the lines out and leaves the diary empty, so each check sees only what happened since
    // the one before. Calling it without using the result discards the lines.
    return std::exchange(Service<Diary>().Lines, {});
}

class Diarist : public Component {
public:
    // Lets a test run its own code inside the update, for example to throw or to destroy objects
    // there.
    std::function<void()> DuringUpdate;

    void Note(std::string_view what) { Service<Diary>().Lines.push_back(Object().Name() + " " + std::string(what)); }

    // Goes through each kind of wait in turn and notes each one's end, so the last line in the
    // diary tells which wait the routine is in.
    Routine Count() {
        Note("begins");
        co_await NextFrame();
        Note("frame");
        co_await Nap();
        Note("woke");
        co_await WaitRealSeconds(1);
        Note("real");
        co_await NextPhysicsStep();
        Note(GameClock().InPhysicsStep() ? "stepped" : "out of step");
    }

    Routine Nap() { co_await WaitSeconds(1); }

    // The routine keeps the reference, not a copy, so the counter must outlive it. It never ends
    // by itself and has to be stopped from outside.
    Routine Tick(int& ticks) {
        for (;;) {
            co_await WaitSeconds(0.5);
            ++ticks;
        }
    }

    Routine Stumble() {
        // Waiting first makes the exception come from a resumed routine, in a later frame than the
        // call that started it.
        co_await NextFrame();
        throw std::runtime_error("stumbled");
    }

    Routine FollowStumbler() {
        // An exception in the awaited routine comes out of this co_await and ends this routine
        // too, so the note is never written.
        co_await Stumble();
        Note("unreachable");
    }

private:
    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
    void OnQuit() override { Note("quit"); }
    // Writes no line of its own, or every frame would add one to the lists that are compared. The
    // check is needed because calling an empty std::function throws std::bad_function_call.
    void OnUpdate() override {
        if (DuringUpdate)
            DuringUpdate();
    }
};

ZEPHYRANT_COMPONENT(Diarist);

using LifeCycle = SceneTest;

TEST_F(LifeCycle, HooksRunInOrderAndOnlyOnActiveObjects) {
    Load(R"(<Object name="A"><Diarist/><Object name="B"><Diarist enabled="false"/></Object></Object>
            <Object name="C" active="false"><Diarist/></Object>)");
    // A disabled component is created but not enabled, while one on an inactive object is not even
    // created.
    EXPECT_THAT(TakeDiary(), ElementsAre("A create", "B create", "A enable"));
    RunFrames(2);
    At("A").SetActive(false);
    At("A").SetActive(true);
    RunFrames();
    // The start comes once, with the first frame; turning the object off and on again repeats only
    // the other two hooks.
    EXPECT_THAT(TakeDiary(), ElementsAre("A start", "A disable", "A enable"));

    const Handle<Diarist> child = At<Diarist>("A/B");
    At("A").Destroy();
    At("C").Destroy();
    // Destroy waits for the frame, so the handle still holds here. Afterwards it is false, and
    // using it throws instead of reaching freed memory.
    EXPECT_TRUE(child);
    RunFrames();
    EXPECT_FALSE(child);
    EXPECT_THROW(child->Note(""), std::runtime_error);
    // B was never enabled and so is not disabled, and C was never created and so is not destroyed.
    EXPECT_THAT(TakeDiary(), ElementsAre("A disable", "A destroy", "B destroy"));
}

TEST_F(LifeCycle, AHookMayThrowOrDestroyAnythingAndTheFrameGoesOn) {
    Load(
        R"(<Object name="A"><Diarist/></Object><Object name="B"><Diarist/></Object><Object name="C"><Diarist/></Object>)");
    bool reachedLast = false;
    // A removes the object whose update is still to come, then itself, and throws while its own
    // update is running. The error must still carry A's name, though A is gone by then.
    At<Diarist>("A").DuringUpdate = [] {
        At("B").DestroyNow();
        At("A").DestroyNow();
        throw std::runtime_error("oops");
    };
    At<Diarist>("B").DuringUpdate = [] { FAIL(); };
    At<Diarist>("C").DuringUpdate = [&] { reachedLast = true; };
    RunFrames();
    EXPECT_TRUE(reachedLast);
    EXPECT_THAT(TakeErrors(), ElementsAre("A (Diarist): oops"));
}

// A hook that fails in every frame would otherwise flood the log; each component tells each of its own ways once.
TEST_F(LifeCycle, AFailureThatComesAgainIsToldOnce) {
    Load(R"(<Object name="A"><Diarist/></Object><Object name="B"><Diarist/></Object>)");
    int frame = 0;
    // The text changes at frame 20, so A fails in two ways, and each is told once. B's "lost"
    // counts separately, although the words are the same.
    At<Diarist>("A").DuringUpdate = [&] { throw std::runtime_error(frame < 20 ? "lost" : "gone"); };
    At<Diarist>("B").DuringUpdate = [] { throw std::runtime_error("lost"); };
    for (; frame < 40; ++frame)
        RunFrames();
    // Two routines of one component that fail alike count as one failure. A's update goes on
    // throwing "gone" meanwhile, which has been told already.
    At<Diarist>("A").StartRoutine(At<Diarist>("A").Stumble());
    At<Diarist>("A").StartRoutine(At<Diarist>("A").Stumble());
    RunFrames(3);
    EXPECT_THAT(TakeErrors(),
                ElementsAre("A (Diarist): lost", "B (Diarist): lost", "A (Diarist): gone", "A (Diarist): stumbled"));
}

TEST_F(LifeCycle, RoutinesWaitOnTheirOwnClocks) {
    Diarist& diarist = SceneObject::Create("A").AddComponent<Diarist>();
    RunFrames();
    TakeDiary();
    const auto routine = diarist.StartRoutine(diarist.Count());
    // Two real seconds at half speed are one second of game time. The nap began a frame late, so
    // it is just not over, and the single frame that follows ends it.
    GameClock().SetTimeScale(0.5f);
    RunSeconds(2);
    EXPECT_THAT(TakeDiary(), ElementsAre("A begins", "A frame"));
    RunFrames();
    // With game time standing still, the wait for real seconds ends, but no physics step comes
    // until the scale is 1 again.
    GameClock().SetTimeScale(0);
    RunSeconds(3);
    EXPECT_THAT(TakeDiary(), ElementsAre("A woke", "A real"));
    GameClock().SetTimeScale(1);
    RunFrames(2);
    EXPECT_THAT(TakeDiary(), ElementsAre("A stepped"));
    EXPECT_FALSE(routine);

    diarist.StartRoutine(diarist.FollowStumbler());
    RunFrames(2);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("stumbled")));
    EXPECT_TRUE(TakeDiary().empty());
}

TEST_F(LifeCycle, RoutinesStopSinglyByNameOrWithTheirObject) {
    Diarist& diarist = SceneObject::Create("A").AddComponent<Diarist>();
    int ticks = 0;
    diarist.StopRoutine(diarist.CallAfter(0.1, [] { FAIL(); }));
    diarist.CallAfter(
        0.1, [] { FAIL(); }, "named");
    // Would be due at 20 seconds, within the 22 that this test runs, so only turning the object
    // off can keep it from failing.
    diarist.CallAfter(20, [] { FAIL(); });
    diarist.StartRoutine(diarist.Tick(ticks));
    diarist.StopRoutines("named");
    RunSeconds(11);
    const int ticksBefore = ticks;
    // Eleven seconds hold 22 half seconds; the margin is for waits that end a little late, as each
    // starts only after the last.
    EXPECT_GE(ticksBefore, 20);
    // Turning the object off ends all its routines, and turning it on again does not bring them
    // back.
    diarist.Object().SetActive(false);
    diarist.Object().SetActive(true);
    RunSeconds(11);
    EXPECT_EQ(ticks, ticksBefore);
}

TEST_F(LifeCycle, ScenesReplaceEachOtherAroundKeptObjects) {
    World& world = Service<World>();
    WriteData("scenes/Next.xml", R"(<Scene><Object name="New" tag="Player"/></Scene>)");
    Load(R"(<Object name="Kept"><Object name="Inner"/></Object><Object name="Old" tag="Player"/>)");
    // Kept as a child of an object that goes with its scene, so it has to be taken out of its
    // parent; at the end it is found simply as "Inner".
    world.KeepAcrossScenes(At("Kept/Inner"));

    // A scene that cannot be loaded is reported in the next frame and leaves the present one in
    // place, as finding "Old" below shows.
    world.LoadScene("Nowhere");
    RunFrames();
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Nowhere")));
    world.LoadScene("Next");
    EXPECT_EQ(world.FindWithTag("Player")->Name(), "Old");
    RunFrames();
    EXPECT_EQ(world.FindWithTag("Player")->Name(), "New");
    EXPECT_FALSE(world.IsLoaded("Test"));

    world.UnloadScene("Next");
    RunFrames();
    EXPECT_EQ(world.Find("New"), nullptr);
    EXPECT_NE(world.Find("Inner"), nullptr);
}

TEST_F(LifeCycle, ApplicationsInTurnShareNothing) {
    const Handle<Diarist> old = SceneObject::Create("A").AddComponent<Diarist>();
    const std::uint32_t firstDraw = GameRandom().Next();
    RunFrames();
    App().Quit();
    EXPECT_EQ(TakeDiary().back(), "A quit");

    Restart();
    EXPECT_EQ(HandleTarget::LiveCount(), 0u);
    EXPECT_TRUE(TakeDiary().empty());
    // A new component of the same type must not bring the old handle back to life, even if it
    // takes the old one's place.
    SceneObject::Create("B").AddComponent<Diarist>();
    EXPECT_FALSE(old);
    // The game's random numbers start over in the same way, so the first draw of each run is
    // equal.
    EXPECT_EQ(GameRandom().Next(), firstDraw);
}

TEST_F(LifeCycle, PlacesFollowMirroredAndTurnedParents) {
    Load(R"(<Object name="A" position="10,0" scale="-2,2"><Object name="B" position="1,1" rotation="90">
            <Object name="C" position="1,0"/></Object></Object>)");
    SceneObject& leaf = At("A/B/C");
    // B turns C's (1, 0) into (0, 1) and adds its own (1, 1), giving (1, 2); A scales that to (-2,
    // 4) and adds (10, 0). The mirroring also reverses the turn, hence -90.
    EXPECT_LT(glm::distance(leaf.Position(), Vec2(8, 4)), 1e-5f);
    EXPECT_EQ(leaf.Rotation(), -90);
    const auto version = leaf.PlaceVersion();
    At("A").Translate({0, 1});
    EXPECT_NE(leaf.PlaceVersion(), version);
    // A point off both axes, so that a lost mirroring or turn would move it when the object leaves
    // its parent.
    const Vec2 tip = leaf.LocalToWorld().Point({1, 2});
    leaf.SetParent(nullptr);
    EXPECT_LT(glm::distance(leaf.LocalToWorld().Point({1, 2}), tip), 1e-5f);
}

} // namespace
} // namespace zephyrant
