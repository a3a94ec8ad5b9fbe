/*
 * Checks what the player sees of the hero: worn sprites, swings and bullets, floating texts, death
 * and reload, knockback and abilities. A test changes the hero's view model or presses keys
 * through Play, lets game time pass where the view needs it, and then reads the scene with Shown.
 * Attacks are counted by a subscription that a test starts itself, so what happened before that is
 * left out. Expected wounds build on the strengths that HeroTest sets.
 */
#include "abilities/strategies/AbilityStrategies.h"
#include "creatures/view/CharacterView.h"
#include "creatures/view/StatusTexts.h"
#include "items/view/AbstractItemView.h"
#include "platform/online/LocalAnalytics.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/WorldText.h"
#include "play/HeroTest.h"

namespace zephyrant {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Pair;
using testing::SizeIs;
using testing::UnorderedElementsAre;

class HeroViewTest : public HeroTest {
protected:
    // A part that is shown with no picture gives an empty name, while a hidden or missing part
    // makes at(0) throw. The tests can thus tell an empty hand from a lost object.
    static std::string_view SpriteOn(std::string_view part) {
        return Shown(part).at(0)->RequireComponent<SpriteRenderer>().Sprite.Id();
    }

    static std::vector<std::pair<std::string, Color>> Texts() {
        std::vector<std::pair<std::string, Color>> texts;
        for (const SceneObject* object : Shown("FloatingText"))
            texts.emplace_back(object->RequireComponent<WorldText>().Text, object->RequireComponent<WorldText>().Color);
        return texts;
    }

    void CountAttacks() {
        // The subscription is kept in a member so that it lasts for the rest of the test. Calling
        // this later, as in the middle of a pause, leaves earlier attacks uncounted.
        counting_ = Hero().Attack.Subscribe([this](const auto&) { ++Attacks; });
    }

    int Attacks = 0;

private:
    Subscription counting_;
};

TEST_F(HeroViewTest, WearsAndHoldsWhatIsEquipped) {
    EXPECT_EQ(SpriteOn("BodySprite"), "PlasticArmorBodySprite");
    EXPECT_EQ(SpriteOn("HeadSprite"), "HeadSprite");
    EXPECT_EQ(SpriteOn("WeaponLeftSprite"), "PlasticRifle");
    EXPECT_EQ(SpriteOn("WeaponRightSprite"), "");

    Equipment().Armor = nullptr;
    Equipment().Helmet = Item<HelmetViewModel>("Steel Helm");
    Wield("Steel sabre", "Hatch cover");
    EXPECT_EQ(SpriteOn("LegRSprite"), "LegRSprite");
    EXPECT_EQ(SpriteOn("HeadSprite"), "SteelHelmet");
    EXPECT_EQ(SpriteOn("WeaponRightSprite"), "PlasticShield");

    // Both modifiers name the same part. The one added last decides the picture, and clearing them
    // must bring back that of the equipped weapon.
    for (const char* sprite : {"PowerGun.png", "SpiritSword.png"})
        Hero().ViewModifiers.Add(
            std::make_shared<ViewModifier>(ViewModifier{.Name = "WeaponLeftSprite", .Sprite = sprite}));
    EXPECT_EQ(SpriteOn("WeaponLeftSprite"), "SpiritSword.png");
    Hero().ViewModifiers.Clear();
    EXPECT_EQ(SpriteOn("WeaponLeftSprite"), "SteelSword");

    // Firing with an empty hand must neither fail nor put a picture into it.
    Equipment().WeaponLeft = nullptr;
    Play("press Fire\nwait 0.2");
    EXPECT_EQ(SpriteOn("WeaponLeftSprite"), "");
}

TEST_F(HeroViewTest, EveryItemOfTheCatalogueHasItsPictures) {
    // The parts of the body that an item of a kind is drawn on; an empty part asks for the picture
    // of the item without a part. Kinds that are not listed here, such as quest items, are checked
    // for their own picture alone.
    const std::map<ItemType, std::vector<std::string_view>> wornParts{
        {ItemType::Weapon, {""}},
        {ItemType::Helmet, {""}},
        {ItemType::Armor, {"BodySprite", "LegLSprite", "LegRSprite"}},
        {ItemType::Shoulders, {"ArmLSprite", "ArmRSprite", "HandLSprite", "HandRSprite"}},
        {ItemType::Boots, {"FootLSprite", "FootRSprite"}}};
    // Takes Quest as the last kind of the enumeration. A kind declared after it would go unchecked
    // until this bound is moved.
    for (int kind = 0; kind <= static_cast<int>(ItemType::Quest); ++kind) {
        for (const ItemDescriptor& entry : AbstractItemController::Instance().Descriptors().OfKind(ItemType(kind))) {
            EXPECT_TRUE(AbstractItemView::LoadSubSprite("", entry.SpriteName, "", true)) << entry.Name;
            if (const auto parts = wornParts.find(entry.ItemType); parts != wornParts.end()) {
                for (const std::string_view part : parts->second)
                    EXPECT_TRUE(AbstractItemView::LoadSubSprite("", entry.SpriteName, part)) << entry.Name << part;
            }
        }
    }
}

TEST_F(HeroViewTest, EachWeaponHitsOneEnemyOnceOnEitherSideHoweverLowOrNear) {
    for (const char* weapon : {"Pulse gun", "Hull mallet", "Hull shard", "Welding glove"}) {
        for (const float distance : {0.5f, 2.0f, -0.5f, -2.0f}) {
            SCOPED_TRACE(fmt::format("{} at {}", weapon, distance));
            // A fresh scene for each of the 16 cases, so that the enemies of the last case cannot
            // catch the blow.
            ReloadArena();
            Wield(weapon);
            // The hero is turned before the enemies are made, because Dummy measures the distance
            // from where the hero stands at that moment.
            Play(distance < 0 ? "press Left\nwait 0.3" : "wait 0.3");
            const EnemyViewModel& first = Dummy(distance, "Scrap crawler");
            const EnemyViewModel& second = Dummy(distance, "Scrap crawler");
            Play("press Fire\nwait 0.6");
            // Both enemies stand on the same spot. One takes 100 halved to 50 and the other
            // nothing; which of them is hit does not matter.
            EXPECT_THAT((std::array{Wounds(first), Wounds(second)}), UnorderedElementsAre(50, 0));
        }
    }
}

TEST_F(HeroViewTest, EverySwingLandsEvenAtAFuriousRate) {
    Wield("Hull shard");
    Hero().CreatureProperties()->AttackRate = 2.5f;
    EnemyViewModel& enemy = Dummy(1.2f);
    // Knockback would push the enemy out of reach after the first hit. It is put back at 11.2, the
    // hero's 10 plus the distance of 1.2. Detach keeps the handler in place though no variable
    // holds the subscription.
    enemy.Knockback.Subscribe([](const auto&) { Shown("AlienGuard").at(0)->SetPosition({11.2f, 2}); }).Detach();
    CountAttacks();
    Play("hold Fire\nwait 2\nrelease Fire\nwait 0.5");
    // At least ten attacks are asked for, so that the equality below cannot hold merely because
    // nothing was swung. Ten attacks that all land cost the dummy 500.
    EXPECT_GT(Attacks, 9);
    EXPECT_EQ(Wounds(enemy), 50 * Attacks);
}

TEST_F(HeroViewTest, FireReleasedDuringAPauseOrASceneChangeCounts) {
    Play("hold Fire\nwait 0.1\npress UIMenuPause\nwait 0.1");
    ASSERT_EQ(GameClock().TimeScale(), 0);
    // Counting begins during the pause, after the shots that the held key fired before it.
    CountAttacks();
    Play("wait 1\nrelease Fire\nwait 0.1\npress UIMenuPause\nwait 1");
    ASSERT_EQ(GameClock().TimeScale(), 1);
    // The key came up while time stood still. Had that been missed, the hero would go on firing in
    // the second after the pause.
    EXPECT_EQ(Attacks, 0);

    Play("hold Fire\nwait 0.1\ntravel Arena\nrelease Fire\nwait 2");
    // The attack allowed is the one from the key being held before the travel. A release lost in
    // the change of scene would let more follow within the two seconds.
    EXPECT_EQ(Attacks, 1);
    EXPECT_EQ(Hero().AttackState(), AttackState::Idle);
}

TEST_F(HeroViewTest, StatusTextsTakeTurnsAndTellWhatHappened) {
    // The shipped hero is not told of assignments that leave its health as it was.
    CharacterView::Instance()->OnlyWhenChanged.clear();
    CharacterView::Instance()->Rebind();
    // Lets texts raised by the new binding run out first; further down, three seconds are enough
    // to empty the scene.
    RunSeconds(3.1);
    HitHero(5);
    Hero().AddHealth.Execute(3);
    HitHero(0);
    // The two hits and the healing come in the same frame, yet one text is up. The 3 has followed
    // by 0.55 s and the 0 by 1.05 s. The effects of damage do not queue, so both hits show theirs
    // at once, even the hit of 0.
    EXPECT_THAT(Texts(), ElementsAre(Pair("5", TextColors::Red)));
    EXPECT_THAT(Shown("DamageTaken"), SizeIs(2));
    RunSeconds(0.55);
    EXPECT_THAT(Texts(), UnorderedElementsAre(Pair("5", TextColors::Red), Pair("3", TextColors::Green)));
    RunSeconds(0.5);
    EXPECT_THAT(Texts(), Contains(Pair("0", TextColors::Yellow)));
    RunSeconds(3);
    EXPECT_THAT(Texts(), IsEmpty());
    EXPECT_THAT(Shown("DamageTaken"), IsEmpty());
}

TEST_F(HeroViewTest, ADeathIsReportedOnceAndReloadsTheSceneAfterThreeSeconds) {
    std::vector<AnalyticsData> deaths;
    const Subscription recording =
        Service<LocalAnalytics>().Recorded.Subscribe([&](const auto& name, const auto& data) {
            if (name == "Death")
                deaths.push_back(data);
        });
    // A handle rather than a pointer, because the reload destroys this view and the handle then
    // tests as false.
    const Handle<CharacterView> fallen = CharacterView::Instance();
    HitHero(1000, &Dummy(5));
    // A further loss of health after death must not be reported as a second death.
    Hero().AddHealth.Execute(-1);
    // Ends just short of the three seconds. Until then the keys may neither move the fallen hero
    // from x = 10 nor fire a bullet.
    Play("hold Right\nhold Fire\nwait 2.9\nrelease Right\nrelease Fire");
    EXPECT_THAT(Shown("DeathObject"), SizeIs(1));
    EXPECT_THAT(Shown("RifleBullet"), IsEmpty());
    EXPECT_NEAR(fallen->Object().Position().x, 10, 0.01);
    ASSERT_THAT(deaths, SizeIs(1));
    EXPECT_THAT(deaths[0], Contains(Pair("Killer", AnalyticsValue("AlienGuard"))));

    // Now 3.9 s after the death: the old view is gone, and the hero is alive with full health.
    RunSeconds(1);
    EXPECT_FALSE(fallen);
    EXPECT_EQ(Hero().CreatureState(), CreatureState::Alive);
    EXPECT_EQ(HeroWounds(), 0);
}

TEST_F(HeroViewTest, LeavingTheSceneWhileDeadNeitherKeepsTheHeroImmortalNorReloadsTheNext) {
    HitHero(1000);
    ReloadArena();
    const Handle<CharacterView> next = CharacterView::Instance();
    EXPECT_EQ(Hero().CreatureState(), CreatureState::Alive);
    // Longer than the three seconds from a death to its reload. If the countdown of the scene that
    // was left still ran, it would destroy this view.
    RunSeconds(4);
    EXPECT_TRUE(next);
}

TEST_F(HeroViewTest, ReactsToKnockbackLevelsThrowsAndUsableObjects) {
    Hero().Knockback.Execute(2.0f);
    Hero().AddLevel.Execute();
    Hero().ThrowItem.Execute(Item("Hull shard"));
    CharacterView::Instance()->SetUsableObjectIntersections(1);
    RunSeconds(2);
    EXPECT_GT(HeroObject().Position().x, 10.1f) << "knockback goes the way the hero faces";
    EXPECT_EQ(Shown("Loot").at(0)->RequireComponent<AbstractItemView>().Model().Name(), "Hull shard");
    EXPECT_TRUE(HeroObject().Require("ActiveObject").IsActive());

    // The fireworks of the first level have burnt out in the two seconds above, so exactly one is
    // expected here, and it is gone after 1.1 s.
    Hero().AddLevel.Execute();
    EXPECT_THAT(Shown("LevelUpFireWork"), SizeIs(1));
    RunSeconds(1.1);
    EXPECT_THAT(Shown("LevelUpFireWork"), IsEmpty());
}

TEST_F(HeroViewTest, UsesOneAbilityAFrameAndHealsAlongside) {
    Hero().Ability2 = Own("SlowShot");
    // Enough energy for both abilities, so that a lack of it cannot be what holds the second one
    // back. Its still being enabled below shows that it was not used.
    Hero().CreatureProperties()->MaxEnergy = 500;
    Hero().Energy = 500;
    HitHero(15);
    Play("hold Heal\nhold Ability1\nhold Ability2\nwait 0.05");
    EXPECT_LT(HeroWounds(), 15);
    EXPECT_THAT(Shown("PowerShotBullet"), SizeIs(1));
    EXPECT_TRUE(Hero().Ability2()->IsEnabled());
}

TEST_F(HeroViewTest, ABulletsLifetimeEndsWithItsOwnFlight) {
    const auto shot = [](float lifetime) {
        Hero().Attack.Execute(std::make_shared<AttackDescriptor>(AttackDescriptor{.BulletLifeTime = lifetime}));
        return Shown("RifleBullet").at(0);
    };
    // With one point of health the enemy dies of the first bullet, which is therefore spent before
    // its 0.3 s are over.
    Dummy(1).Health = 1;
    const SceneObject* first = shot(0.3f);
    RunSeconds(0.15);
    ASSERT_EQ(shot(0), first) << "the pool hands the spent bullet out again";
    // By now 0.45 s have passed since the first shot, so its 0.3 s are up. The same object is
    // flying for the second shot and must not be put away by the first one's lifetime.
    RunSeconds(0.3);
    EXPECT_TRUE(first->IsActive());
}

TEST_F(HeroViewTest, StrategiesThatAreMissingOrShareANameAreReported) {
    // Removed before the ability is put into its slot, as it is the assignment that looks for the
    // strategy and reports the lack.
    HeroObject().Require("AbilityStrategies/SlowShot").DestroyNow();
    Hero().Ability2 = Own("SlowShot");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("\"SlowShot\" has no strategy")));

    // The new name makes two strategies called Parry, which the constructor must refuse rather
    // than pick one.
    HeroObject().Require("AbilityStrategies/Luck").SetName("Parry");
    EXPECT_THROW(AbilityStrategies{HeroObject().Require("AbilityStrategies")}, std::runtime_error);
}

} // namespace
} // namespace zephyrant
