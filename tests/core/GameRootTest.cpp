/*
 * Tests the game's root record and the text forms of the records beneath it, from quest
 * availability and shared creatures to member lists and catalogue rows. Most tests change live
 * state, write it to a stream and compare the text or read it back. Tests that need the game's
 * state call StartRules first, and a catalogue of a test's own has to be written before that call.
 */
#include "core/SmallCataloguesTest.h"
#include "core/model/ZEFGameController.h"
#include "creatures/model/EnemyDescriptorViewModel.h"
#include "kits/mvvm/MemberLists.h"
#include "kits/mvvm/RecordText.h"

namespace zephyrant {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class GameRootTest : public SmallCataloguesTest {
protected:
    // A stream that is not deep leaves nested records out, so the root then shows just its plain
    // members.
    static std::string TextOf(const ViewModel& record, bool isDeep = true) {
        SerializerStream stream(isDeep);
        record.Write(stream);
        return stream.Text();
    }

    /// A digit for each quest.
    static std::string Availability() {
        std::string flags;
        for (const QuestPtr& quest : Game().Quests)
            flags += quest->IsAvailable() ? '1' : '0';
        return flags;
    }
};

TEST_F(GameRootTest, AQuestOpensAtTheHeadOfItsGroupOrBehindAFinishedOne) {
    // A quest without conditions counts as finished.
    const std::string done = "<Quest/>", open = "<Quest><QuestCondition Type='Goto'/></Quest>";
    const auto group = [](const std::string& code, const std::string& quests) {
        return "<QuestGroup Name='" + code + "'>" + quests + "</QuestGroup>";
    };
    // Groups "a" and "A" merge into six quests, followed by the two of "B". Quest 0 opens as the
    // head and quest 3 because quest 2 is finished; quest 4 waits behind the open quest 3, and
    // quest 5 is no head of its own. Quest 6 heads "B", which gives 10010010.
    WriteCatalogue("QuestDescriptors",
                   group("a", open + done + done + open + open) + group("A", open) + group("B", open + open));
    StartRules();
    EXPECT_EQ(Availability(), "10010010") << "codes that differ only in case are one group";
    ZEFGameController::ResetQuestAvailability(Game());
    EXPECT_EQ(Availability(), "10010010");

    Game().NextQuest.Execute("b");
    EXPECT_EQ(Availability(), "10010010") << "but the command minds the case";
    // Opens the next closed quest of the group, at index 4, and leaves the one at index 5 closed.
    Game().NextQuest.Execute("a");
    EXPECT_EQ(Availability(), "10011010");
}

TEST_F(GameRootTest, TheRootReadsBackIntoTheRecordsThatTheContainerHolds) {
    StartRules();
    const auto lair = Game().GameMaps[4];
    const auto quests = Game().Quests.Snapshot();
    Game().SceneName = "Barn";
    lair->IsEnabled = true;
    Spawn("Rat")->Health = 7;
    EXPECT_EQ(TextOf(*lair), R"({"IsEnabled":true})");
    EXPECT_EQ(TextOf(Game(), false), R"({"SceneName":"Barn", "ZEFGameType":0, "IsTutorialCompleted":false})");

    const std::string text = TextOf(Game());
    // The state is changed after the text was taken, so the comparison below passes only if Read
    // restores it.
    lair->IsEnabled = false;
    Hero().Level = 9;
    Game().Read(SerializerStream::FromText(text));
    EXPECT_EQ(TextOf(Game()), text);
    EXPECT_TRUE(lair->IsEnabled());
    // Compares addresses: reading must fill the existing hero, since a replacement would leave
    // other holders with a stale record.
    EXPECT_EQ(Game().Player().get(), &Hero());
    EXPECT_EQ(Game().Quests.Snapshot(), quests);
}

TEST_F(GameRootTest, CreaturesThatNameEachOtherAreWrittenOnceRound) {
    StartRules();
    const auto rat = Spawn("Rat"), king = Spawn("King");
    // The references form a ring, which a writer that followed them without limit would never
    // leave. The text expected below has a Rat whose LastTarget is cut to {} although it is King;
    // its LastAttacker is {} because none was set.
    rat->LastTarget = king;
    king->LastAttacker = rat;
    EXPECT_THAT(TextOf(*rat), HasSubstr(R"("LastTarget":{}, "LastAttacker":{}, "Name":"Rat")"));
    EXPECT_THAT(TextOf(*rat), HasSubstr(R"("Name":"King")"));
}

TEST_F(GameRootTest, MemberListsBeginWithTheBaseAndTellEachMembersKind) {
    std::vector<std::string> kinds;
    for (const PropertyInfo& property : FillProperties<MyCharacterViewModel>())
        kinds.push_back(fmt::format("{} {:d}{:d}{:d}{:d}", property.Name, property.IsCollection, property.IsViewModel,
                                    property.IsEnum, property.IsComputed));
    // Stops the test before the fixed indexes below could run past the end. A new member changes
    // this count and may shift those indexes.
    ASSERT_EQ(kinds.size(), 29u);
    EXPECT_THAT((std::array{kinds[0], kinds[1], kinds[15], kinds[18], kinds[24], kinds[27]}),
                ElementsAre("CreaturePropertiesComputed 0101", "CreatureState 0010", "LastTarget 0100",
                            "PropertiesModifiers 1000", "GameResources 0000", "Backpack 1100"));

    const auto commands = FillCommands<MyCharacterViewModel>();
    ASSERT_EQ(commands.size(), 23u);
    EXPECT_EQ(commands[2].ParameterType, typeid(Damage));
    EXPECT_EQ(commands[17].Name, "AddLevel");
    EXPECT_FALSE(commands[17].ParameterType);
}

TEST_F(GameRootTest, PlainRecordsAndCatalogueRowsHaveTextForms) {
    EXPECT_EQ(Serialize(Damage{.Value = 3, .WeaponAttackType = WeaponAttackType::Melee, .Knockback = 1.5f}),
              R"({"Value":3, "IsCritical":false, "WeaponAttackType":2, "IgnoreDefence":0, "KillMargin":0, )"
              R"("Knockback":"1.5"})");
    // The modifier's first value, "Luck", is absent from the expected text.
    EXPECT_EQ(Serialize(PropertiesModifier{"Luck", 4, 2, PropertiesModifierType::Add}),
              R"({"Duration":4, "Value":2, "PropertiesModifierType":1, "DeletionType":0})");
    EXPECT_EQ(Serialize(ViewModifier{.Name = "Arm", .Duration = 4}), R"({"Duration":4})");
    // The override starts as Range but the text names only Knockback, so None afterwards shows
    // that members missing from the text return to their defaults.
    AttackDescriptor attack{.AttackTypeOverride = WeaponAttackType::Range};
    Deserialize(attack, R"({"Knockback":3})");
    EXPECT_EQ(std::tuple(attack.DamageBuff, attack.AttackTypeOverride, attack.Knockback),
              std::tuple(1, WeaponAttackType::None, 3));

    StartRules();
    const EnemyDescriptor& rat = EnemyController::Instance().Descriptors().at("Rat");
    const auto row = EnemyDescriptorController().Create();
    row->Read(SerializerStream::FromText(Serialize(rat)));
    EnemyDescriptor copy;
    Deserialize(copy, TextOf(*row));
    // Checked by value, because the comparison of texts below would miss a member that both texts
    // left out.
    EXPECT_EQ(copy.DistanceOfSight, Vec3(1, 2, 3));
    EXPECT_EQ(Serialize(copy), Serialize(rat));
}

} // namespace
} // namespace zephyrant
