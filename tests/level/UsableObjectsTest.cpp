/*
 * Plays a level whose usable zones all lie around x = 20, so walking the hero to 20 enters them
 * together and to 10 leaves them together. Listeners append to Fired in the order of firing, which
 * lets one list show who fired, when, and whether the hero was passed. Scene changes are checked
 * by the name of the running scene.
 */
#include "core/model/ZEFGameViewModel.h"
#include "core/view/SceneChanger.h"
#include "creatures/view/CharacterView.h"
#include "level/ActiveObject.h"
#include "level/IngameButton.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "play/PlayTest.h"

namespace zephyrant {

namespace {

using testing::ElementsAre;

class UsableObjectsTest : public PlayTest {
protected:
    // Stop() runs here because members are destroyed only after this body: the detached listeners
    // write to Fired through this.
    ~UsableObjectsTest() override { Stop(); }

    static std::string Zone(const std::string& name, const std::string& component) {
        return fmt::format(R"(<Object name="{}" position="20,3"><BoxCollider Size="2" IsTrigger="true"/>{}</Object>)",
                           name, component);
    }

    /// Notes the object's name at each firing, with "+hero" when the hero is passed.
    template <class Usable = ActiveObject>
    void Listen(const std::string& name) {
        const auto note = [this, name](CharacterView* hero) { Fired.push_back(name + (hero ? "+hero" : "")); };
        At<Usable>("Arena/" + name).CharacterAction.Subscribe(note).Detach();
    }

    void GoTo(float x) {
        HeroObject().SetPosition({x, 2});
        RunSeconds(0.1);
    }

    static int Intersections() { return CharacterView::Instance()->UsableObjectIntersections(); }

    std::vector<std::string> Fired;
};

TEST_F(UsableObjectsTest, ADisposableObjectFiresOnceAndAnotherAtMostEveryInputDelay) {
    LaunchArena(Zone("Once", "<ActiveObject/>") + Zone("Often", "<ActiveObject Disposable='false'/>"));
    Listen("Once");
    Listen("Often");
    Play("press Use\nwait 0.5");
    GoTo(20);
    EXPECT_EQ(Intersections(), 2);
    // The second press comes 0.1 s after the first. Once is used up by then, and Often is still
    // within its input delay, so each fires a single time.
    Play("press Use\nwait 0.1\npress Use\nwait 0.3");
    EXPECT_THAT(std::exchange(Fired, {}), ElementsAre("Once+hero", "Often+hero"));
    GoTo(10);
    EXPECT_EQ(Intersections(), 0);
    GoTo(20);
    // Once no longer counts as usable after its firing, which leaves Often alone.
    EXPECT_EQ(Intersections(), 1);

    At("Arena/Often").SetActive(false);
    At("Arena/Once").SetActive(false);
    EXPECT_EQ(Intersections(), 0);
    // Switching Once off and on makes it usable again. The Open() during the pause and the press
    // after it may bring only one firing between them.
    At("Arena/Once").SetActive(true);
    RunSeconds(0.1);
    GameClock().SetTimeScale(0);
    At<ActiveObject>("Arena/Once").Open();
    GameClock().SetTimeScale(1);
    Play("press Use\nwait 0.1");
    EXPECT_THAT(Fired, ElementsAre("Once+hero"));
}

TEST_F(UsableObjectsTest, EachKindFiresAtItsOwnMoment) {
    LaunchArena(Zone("Global", "<ActiveObject IsGlobal='true'/>") +
                Zone("Enter", "<ActiveObject ActivationType='OnEnter'/>") +
                Zone("Vanish", "<ActiveObject ActivationType='OnEnter' Action='SetActive(false)'/>") +
                Zone("Exit", "<ActiveObject ActivationType='OnExit' Disposable='false'/>") +
                Zone("In", "<IngameButton/>") + Zone("Out", "<IngameButton CollisionType='Exit' Disposable='false'/>") +
                Zone("Stay", "<IngameButton CollisionType='Stay'/>"));
    for (const char* name : {"Global", "Enter", "Vanish", "Exit"})
        Listen(name);
    for (const char* name : {"In", "Out", "Stay"})
        Listen<IngameButton>(name);
    Play("press Use\nwait 0.1");
    for (const float x : {20, 10, 20, 10})
        GoTo(x);
    // Global hears the key anywhere and gets no hero. The second visit repeats only Exit and Out,
    // the two that are not disposable. Vanish is heard although its own action switches it off,
    // and Stay is expected to keep silent.
    EXPECT_THAT(Fired, ElementsAre("Global", "Enter+hero", "Vanish+hero", "In+hero", "Exit+hero", "Out+hero",
                                   "Exit+hero", "Out+hero"));
}

TEST_F(UsableObjectsTest, OfTwoPortalsOnlyTheFirstIsHeardAndNoneAtTheVeryStart) {
    for (const std::string name : {"First", "Second"})
        WriteFlatScene(name);
    LaunchArena(
        Zone("A", "<ActiveObject/><SceneChanger SceneNameToLoad='First' ChangePosition='true' NewPosition='33,2'/>") +
        Zone("B", "<ActiveObject/><SceneChanger SceneNameToLoad='Second'/>"));
    GoTo(20);
    // The next press is meant to come too early to count, so a slow approach must fail here and
    // not lower down.
    ASSERT_LT(GameClock().Time(), 1.3);
    Play("press Use\nwait 1.5");
    EXPECT_EQ(Game().SceneName(), "Arena");
    // The ignored press must not have used the portals up, since this one has to work. Both zones
    // hold the hero, yet only First may load.
    Play("press Use\nuntil First\nwait 2");
    EXPECT_EQ(Game().SceneName(), "First");
    EXPECT_EQ(HeroObject().Position().x, 33);
}

TEST_F(UsableObjectsTest, ARowOfAListAsksOnceForTheSceneItNames) {
    LaunchArena(
        R"(<Object name="Row" template="Ui/ListRow" Label.Text.Value="Wreckage"><ItemButtonSceneChanger/></Object>)");
    At<Button>("Arena/Row").OnClick.Raise();
    // The scene's name is read from the label at the click. The changed label makes a second
    // request visible: it would lead to Village.
    At<Text>("Arena/Row/Label").Value = "Village";
    At<Button>("Arena/Row").OnClick.Raise();
    Play("until Wreckage\nwait 1");
    EXPECT_EQ(Game().SceneName(), "Wreckage");
}

} // namespace

} // namespace zephyrant
