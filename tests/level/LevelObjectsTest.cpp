/*
 * Plays the shipped hazards, props and a laboratory level with the real hero, either placed
 * directly or led by the small scripts given to Play(). LaunchArena() starts a plain level named
 * "Arena" with extra objects in it, Launch() a level by name. Most tests then wait for an effect
 * with a time limit and count the hits that the hero's view model reports. Where hits are counted
 * he is often made immortal, so that one test can go on through many of them.
 */
#include "core/view/GlobalGameService.h"
#include "creatures/model/MyCharacterViewModel.h"
#include "kits/platformer/LevelManager.h"
#include "platform/render/Camera.h"
#include "play/PlayTest.h"

namespace zephyrant {

namespace {

using LevelObjectsTest = PlayTest;

TEST_F(LevelObjectsTest, EveryHazardHurtsAHeroWhoStandsInItsWay) {
    // Each hazard stands where it reaches a hero at (10, 2): floor hazards under him, the cannons
    // 8 units to either side, the crystal 7 above.
    const std::pair<std::string, std::string> hazards[] = {
        {"Spikes", "10,2"},       {"ElectricFloor", "10,2"}, {"AcidPool", "10,2"},       {"PlantTrap", "10,2"},
        {"GasVents", "10,2"},     {"Volley", "10,2"},        {"Crossfire", "11.2,2"},    {"CannonRight", "2,2.8"},
        {"CannonLeft", "18,2.8"}, {"AcidTube", "14,2"},      {"FallingCrystal", "10,9"}, {"Pit", "10,2"}};
    LaunchArena();
    RunSeconds(0.2);
    Hero().CreatureState = CreatureState::Immortal;
    int hits = 0;
    const Subscription counting = Hero().AddDamage.Subscribe([&](const auto&) { ++hits; });
    for (const auto& [name, position] : hazards) {
        HeroObject().SetPosition({10, 2});
        Load(fmt::format(R"(<Object name="It" template="Hazards/{}" position="{}"/>)", name, position));
        // Cleared only after loading, so each hazard has to score for itself.
        hits = 0;
        // The long limit is for hazards that rest between attacks. A failure names the hazard and
        // the others still run.
        EXPECT_TRUE(RunUntil([&] { return hits > 0; }, 30)) << name;
        At("It").DestroyNow();
        RunSeconds(3); // for what is still in the air
    }
}

TEST_F(LevelObjectsTest, FallingOutOfTheLevelKills) {
    LaunchArena();
    RunSeconds(0.2);
    HeroObject().SetPosition({10, -3});
    EXPECT_TRUE(RunUntil([] { return Hero().Health() == 0; }, 1));
}

TEST_F(LevelObjectsTest, ASwitchOpensTheDoorToATeleportAndALadder) {
    // The delimiter xml is needed because the text contains a bracket followed by a quote, in
    // Play(Open), which would end a plain raw string.
    LaunchArena(R"xml(<Object name="Gate" template="Props/Door" position="14,2"/>
        <Object template="Props/Switch" position="13,2" ActiveObject.Action="../Gate:Play(Open)"/>
        <Object name="Wall" template="Props/Door" position="20,2"/>
        <Object template="Props/Teleport" position="19,2" InSceneTeleport.Waypoint="../Ladder"/>
        <Object name="Ladder" template="Props/Ladder" position="40,2"/>)xml");
    // The closed gate at 14 has to hold him back, next to the switch at 13.
    Play("hold Right\nwait 2");
    EXPECT_LT(HeroObject().Position().x, 14);
    // Right stays held while the gate opens, so he walks on to the wall at 20 and stands at the
    // teleport. The second Use sends him to the ladder at x = 40, which he climbs to height 7.
    Play("press Use\nwait 2\nrelease Right\nwait 0.2\npress Use\nwait 0.2\nhold Up\nwait 2");
    EXPECT_LT(glm::distance(HeroObject().Position(), Vec2(40, 7)), 0.05);
}

TEST_F(LevelObjectsTest, AnAcidTubeDealsTheDamageOfItsGlob) {
    // Written before the launch, as the level refers to it by name. It changes one field of the
    // real glob and inherits the rest.
    WriteData("templates/WeakGlob.xml", R"(<Object template="Hazards/AcidGlob" UniversalBullet.DefaultDamage="3"/>)");
    LaunchArena(R"(<Object template="Hazards/AcidTube" position="14,2" TubeAcidCanon.AcidBullet="WeakGlob"/>)");
    int dealt = 0;
    const Subscription watching = Hero().AddDamage.Subscribe([&](const auto& hit) { dealt = hit.Argument.Value; });
    EXPECT_TRUE(RunUntil([&] { return dealt > 0; }));
    EXPECT_EQ(dealt, 3);
}

TEST_F(LevelObjectsTest, ALogStaysOpenUntilAButtonIsPressedOrTheHeroLeaves) {
    LaunchArena(R"(<Object name="Log" template="Props/Log" position="10,2"/>)");
    const SceneObject& page = At("Arena/Log/Page");
    // Holding Right comes last because it leads the hero away from the log, and the key is never
    // released.
    for (const std::string closing : {"press Use", "press Fire", "hold Right"}) {
        Play("wait 0.5\npress Use\nwait 2");
        EXPECT_TRUE(page.IsActive()) << closing;
        Play(closing + "\nwait 0.5");
        EXPECT_FALSE(page.IsActive()) << closing;
    }
}

TEST_F(LevelObjectsTest, ATankLetsOutOneSpecimenWithAJoltThatTheCameraRecoversFrom) {
    LaunchArena(R"(<Object name="Tank" template="Hazards/SpecimenTank" position="40,2"/>)");
    Hero().CreatureState = CreatureState::Immortal;
    RunSeconds(2);
    EXPECT_TRUE(Service<World>().FindAllWithTag("Enemy").empty());
    // Coming within 4 units of the tank sets it off; from the start it had to stay shut.
    HeroObject().SetPosition({36, 2});
    RunSeconds(0.3);
    // Measured 0.3 seconds after the move, so that the camera's jump to the hero is not taken for
    // the jolt.
    const float rest = Camera::Main()->Object().Position().x;
    const auto isJolted = [&] { return std::abs(Camera::Main()->Object().Position().x - rest) > 0.2f; };
    EXPECT_TRUE(RunUntil(isJolted, 0.5));
    RunSeconds(0.5);
    EXPECT_FALSE(isJolted());
    EXPECT_EQ(Service<World>().FindAllWithTag("Enemy").size(), 1u);
}

TEST_F(LevelObjectsTest, TheAlarmSetsTheGalleryFiringUntilTheMasterSwitchIsThrown) {
    Launch("Laboratory floor 1");
    SceneObject& level = At("Laboratory floor 1");
    // Without the enemies, only the level's own devices can score a hit.
    for (SceneObject* enemy : Service<World>().FindAllWithTag("Enemy"))
        enemy->SetActive(false);
    Hero().CreatureState = CreatureState::Immortal;
    int hits = 0;
    const Subscription counting = Hero().AddDamage.Subscribe([&](const auto&) { ++hits; });
    // Puts the hero 8 units left of the rear cannon and waits up to 8 seconds. It moves him each
    // time, so the tripwire and the switch need their own placement afterwards.
    const auto isShotInTheGallery = [&] {
        HeroObject().SetPosition(level.Require("Rear cannon").Position() - Vec2(8, 0));
        hits = 0;
        return RunUntil([&] { return hits > 0; }, 8);
    };
    EXPECT_FALSE(isShotInTheGallery());

    HeroObject().SetPosition(level.Require("Tripwire").Position());
    RunSeconds(0.2);
    EXPECT_TRUE(level.Require("Alarm/Rays").IsActive());
    EXPECT_TRUE(isShotInTheGallery());

    HeroObject().SetPosition(level.Require("Master switch").Position());
    // The 4 seconds after the switch let earlier shots die away before the gallery is tried again.
    Play("wait 0.2\npress Use\nwait 4");
    EXPECT_FALSE(level.Require("Alarm/Rays").IsActive());
    EXPECT_FALSE(isShotInTheGallery());
}

TEST_F(LevelObjectsTest, GoingHomeFromTheEndOfALevelUnlocksTheNext) {
    Launch("Laboratory floor 1");
    // Asks for the state afresh at each call, so the same line serves before and after the
    // journey.
    const auto unlocked = [&] { return Play("state"); };
    EXPECT_THAT(unlocked(), testing::Not(testing::HasSubstr("Laboratory floor 2")));
    HeroObject().SetPosition(At("Laboratory floor 1/To Village").Position());
    // The script goes on only once the village has been reached, so the state is read after the
    // level is finished.
    Play("wait 2\npress Use\nuntil Village");
    EXPECT_THAT(unlocked(), testing::HasSubstr("Laboratory floor 2"));
}

TEST_F(LevelObjectsTest, ASurvivalLevelCountsDownSendsItsWavesAndOpensItsPortal) {
    // These enemies have a tag and nothing else, so they cannot harm the hero during two long
    // waves.
    WriteData("templates/Imp.xml", "<Object tag='Enemy'/>");
    LaunchArena(
        R"(<Object name="Pit" template="Props/Arena" position="16,2" WaveSpawner.Waves="Imp*2; Imp" WaveSpawner.WaveSeconds="65"/>
        <Object name="BossRoom" template="Props/Room" position="45,0"/><Object name="BossEntrance" position="35,2"/>)");
    const auto message = GlobalGameService::MessageText;
    const auto enemies = [] { return Service<World>().FindAllWithTag("Enemy").size(); };
    RunSeconds(1);
    EXPECT_EQ(message(), "Defeat all monsters!");
    HeroObject().SetPosition({16, 2});
    RunSeconds(0.5);
    // The wave of 65 seconds starts when he enters, and the clock shows minutes and seconds.
    EXPECT_EQ(message(), "01:05");
    RunSeconds(6);
    EXPECT_EQ(message(), "00:59");
    EXPECT_EQ(enemies(), 2u);
    // Nobody is killed, so both waves last their full 65 seconds, 130 in all. After 126.5 the
    // second has added its one enemy to the two, and the portal is still shut; 4 seconds later it
    // is open.
    RunSeconds(120);
    EXPECT_EQ(enemies(), 3u);
    EXPECT_FALSE(At("Arena/Pit/BossPortal").IsActive());
    RunSeconds(4);
    EXPECT_EQ(message(), "Find the boss portal!");

    Play("press Use\nwait 0.2");
    EXPECT_EQ(HeroObject().Position().x, 35);
    EXPECT_EQ(message(), "");
    // The room stands at x = 45 and reaches 13 to either side, so the bounds become 32 to 58 once
    // the hero is inside.
    EXPECT_EQ(Service<LevelManager>().LevelBounds, Rect({32, 0}, {58, 13}));
}

} // namespace

} // namespace zephyrant
