#include "core/SmallCataloguesTest.h"
#include "core/model/SettingsService.h"
#include "kits/mvvm/FieldTable.h"
#include "platform/audio/Audio.h"
#include "platform/device/Preferences.h"
#include "services/advertising/Consent.h"
#include "support/JsonFiles.h"

#include <regex>

namespace zephyrant {

using testing::HasSubstr;

class SavedProgressTest : public SmallCataloguesTest {
protected:
    SavedProgressTest() { StartRules(); }

    /// With another seed each time, as a real run has: what a run makes afresh must not pass for progress.
    void Relaunch() {
        ++Options.Seed;
        Restart();
        StartRules();
    }

    static Preferences& Store() { return Service<Preferences>(); }
    std::string File(const char* name) const { return ReadFile(Options.ProfileFolder / name).value_or(""); }

    /// Every stored value that is not progress.
    static Preferences::Values Settings() {
        Preferences::Values settings = Store().All();
        std::erase_if(settings, [](const auto& entry) { return IsProgress(entry.first); });
        return settings;
    }

    static bool IsProgress(std::string_view key) {
        const auto& maps = Game().GameMaps;
        const auto& quests = Game().Quests;
        return key == "MyCharacter" ||
               std::ranges::any_of(quests, [&](const QuestPtr& quest) { return quest->Identifier == key; }) ||
               std::ranges::any_of(maps, [&](const auto& location) { return location->Name() == key; }) ||
               CreatureAbilityController::FindAbility(key) != nullptr;
    }

    using Json = nlohmann::json;
    /// Changes the file of a stopped game.
    void RewriteFile(const std::function<void(Json&)>& change) const {
        RewriteJsonFile(Options.ProfileFolder / "preferences.json", change);
    }

    static void DamageHero(Json& file) {
        file["MyCharacter"] = Replace(file["MyCharacter"].get<std::string>(), "\"Level\":1,", "\"Level\":\"abc\",");
    }

    /// Two saves, so that the backup holds the first; the gold of that first.
    static int SaveTwice() {
        Game().IsTutorialCompleted = true;
        Hero().AddGold(40);
        SettingsService::SaveGame();
        const int first = Hero().Gold();
        Hero().AddGold(2);
        SettingsService::SaveGame();
        return first;
    }

    void Play() {
        Game().IsTutorialCompleted = true;
        Game().GameMaps[4]->IsEnabled = true;
        Game().SceneName = "Barn";
        Quest("QuestFarm0").CompleteCondition.Execute();
        for (const char* name : {"Bolt", "Gear", "Bolt", "Gear", "Gold 77"})
            Give(name);
        for (const char* name : {"Rat", "Rat", "King", "King"})
            Kill(name);
        Equipment().Helmet = Item<HelmetViewModel>("Plastic Helm");
        Equipment().Ring = Item<RingViewModel>("Ring");
        Equipment().WeaponLeft = Item<WeaponViewModel>("Hammer");
        Ability("Charge")->IsPurchased = true;
        Hero().Ability3 = Ability("Charge");
        Hero().AddDamage.Execute(Damage{.Value = 5});
    }

    /// All that a player could tell of the game, without the records' random identifiers.
    static std::string State() {
        SerializerStream hero, stats;
        Hero().Write(hero);
        Hero().Stats().Write(stats);
        const std::regex identifier("[0-9a-f-]{36}");
        std::string state = std::regex_replace(hero.Text() + stats.Text(), identifier, "");
        state += fmt::format("\n{} {} {} {} {} {}\n", Hero().ExperienceToNextLevel(),
                             Hero().ExperienceToPreviousLevel(), Hero().Combo(), Hero().HasDoubleJump(),
                             Hero().PassiveAbilities.Count(), EnumName(Hero().CreatureState()));
        for (const QuestPtr& quest : Game().Quests)
            state += fmt::format("{} {} {}\n", quest->Identifier, quest->IsAvailable(), quest->Progress());
        for (const auto& location : Game().GameMaps)
            state += location->IsEnabled() ? location->Name() : "";
        for (const AbilityPtr& ability : CreatureAbilityController::AbilitiesCache())
            state += fmt::format(" {:d}{:d}", ability->IsPurchased(), ability->IsEnabled());
        return state;
    }
};

TEST_F(SavedProgressTest, QuittingAndContinuingGivesTheSameHero) {
    Play();
    ASSERT_EQ(Hero().Level(), 2);
    ASSERT_EQ(Quest("QuestFarm1").Progress(), 1);
    const std::string before = State();

    Relaunch();
    ASSERT_TRUE(SettingsService::LoadGame());
    EXPECT_EQ(State(), before);
    EXPECT_EQ(Equipment().WeaponLeft(), Equipment().WeaponRight());
    EXPECT_EQ(Service<Preferences>().GetString("QuestFarm0"), R"({"IsAvailable":false, "Progress":2})");
    EXPECT_FALSE(Service<Preferences>().HasKey("QuestFarm2"));
    EXPECT_THAT(Notices, testing::Contains("Location " + Text("Locations/Lair") + " unlocked"));
    EXPECT_EQ(Quest("QuestMill0").CurrentCondition()->ToString(), "Find Gear: 1/3");
}

TEST_F(SavedProgressTest, AHeroOnTheFirstLevelComesBackWithItsLevelBegunAtNone) {
    Game().IsTutorialCompleted = true;
    Kill("Rat");
    ASSERT_EQ(Hero().Level(), 1);
    const std::string before = State();
    EXPECT_EQ(Hero().ExperienceToPreviousLevel(), 0);

    Relaunch();
    ASSERT_TRUE(SettingsService::LoadGame());
    EXPECT_EQ(State(), before);
}

TEST_F(SavedProgressTest, LoadingTwiceBuysNothingTwice) {
    Play();
    Relaunch();
    int purchases = 0;
    const Subscription watch = Ability("Charge")->IsPurchased.Subscribe([&](bool) { ++purchases; });
    ASSERT_TRUE(SettingsService::LoadGame() && SettingsService::LoadGame());
    EXPECT_EQ(purchases, 1);
}

TEST_F(SavedProgressTest, OnlyTheVolumeIsKeptBeforeTheTutorialIsCompleted) {
    SettingsService::SetVolume(0.25f);
    Relaunch();
    EXPECT_FALSE(SettingsService::HasSavedGame());
    EXPECT_EQ(Service<Audio>().ListenerVolume(), 0.25f);
}

TEST_F(SavedProgressTest, NewGameEqualsAFreshInstall) {
    const std::string fresh = State();
    Play();
    Quest("QuestFarm1").Progress = 0;
    Hero().ExecuteAbility.Execute(3);
    Hero().Combo = 3;
    Hero().HasDoubleJump = true;
    Hero().PassiveAbilities.Add(Ability("Luck"));
    Hero().PropertiesModifiers.Add(Modifier("Luck", PropertiesModifierType::Add, 1));
    Hero().PropertiesModifiers.Add(Modifier("Health", PropertiesModifierType::AddPerSecond, -1, 60));
    SettingsService::SaveGame();

    SettingsService::ClearGame();
    EXPECT_EQ(State(), fresh);
    for (const char* key : {"MyCharacter", "QuestFarm0", "Lair", "Charge"})
        EXPECT_FALSE(Service<Preferences>().HasKey(key)) << key;
    EXPECT_EQ(Quest("QuestMill0").CurrentCondition()->ToString(), "Find Gear: 0/3");
    Kill("Rat");
    RunSeconds(2);
    EXPECT_EQ(Quest("QuestFarm1").CurrentCondition()->ToString(), "Kill rat: 0/2");
    EXPECT_EQ(Hero().Health(), 25);
}

TEST_F(SavedProgressTest, DamagedRecordIsRefusedWholeAndKept) {
    const std::string fresh = State();
    Play();
    Relaunch();
    const struct {
        const char* Key;
        const char* From;
        const char* To;
    } damages[] = {{"MyCharacter", "}", ""},
                   {"MyCharacter", "\"CreatureEquipment\"", "\"Other\""},
                   {"MyCharacter", "\"Level\":2", "\"Level\":\"two\""},
                   {"MyCharacter", "HelmetViewModel", "RingViewModel"},
                   {"MyCharacter", "QuestItemViewModel", "MyCharacterViewModel"},
                   {"MyCharacter", "QuestItemViewModel", "Nothing"},
                   {"MyCharacter", "\"ItemType\":10", "\"ItemType\":0"},
                   {"MyCharacter", ", {} ]", " ]"},
                   {"QuestFarm1", "\"Progress\":1", "\"Progress\":3"},
                   {"QuestFarm1", "\"Progress\":1", "\"Progress\":-1"},
                   {"QuestMill0", "IsAvailable", "Other"}};
    Preferences& preferences = Service<Preferences>();
    for (const auto& damage : damages) {
        SCOPED_TRACE(damage.To);
        const std::string sound = preferences.GetString(damage.Key);
        const std::string damaged = Replace(sound, damage.From, damage.To);
        preferences.SetString(damage.Key, damaged);
        ASSERT_FALSE(SettingsService::LoadGame());
        EXPECT_THAT(Messages().back(), HasSubstr(damage.Key));
        EXPECT_EQ(State(), fresh);
        EXPECT_EQ(preferences.GetString(damage.Key), damaged);
        preferences.SetString(damage.Key, sound);
    }
    EXPECT_TRUE(SettingsService::LoadGame());
}

TEST_F(SavedProgressTest, TheBackupIsTheLastReadableSaveWithOtherProgress) {
    const auto file = [&](const char* name) { return File(name); };
    const std::string damaged = "{\"Identifier\":\"MyCharacter\", \"Level\":\"abc\"}";
    const struct {
        const char* Step;
        std::function<void()> Run;
        bool KeepsTheSaveBefore;
    } steps[] = {
        {"other progress", [] { Hero().AddGold(1); }, true},
        {"no change", [] {}, false},
        {"a setting", [&] { Store().SetInt("___CURRENT_MUSIC___", 3), Store().Flush(); }, false},
        {"a setting, saved with the same progress", [&] { Store().SetInt("___CURRENT_MUSIC___", 4); }, false},
        {"a new location", [] { Game().GameMaps[5]->IsEnabled = true; }, true},
        {"a later run with no progress made",
         [&] {
             Relaunch();
             ASSERT_TRUE(SettingsService::LoadGame());
             Game().IsTutorialCompleted = true;
         },
         false},
        {"other progress in that run", [] { Hero().AddGold(1); }, true},
        {"a new game", [] { SettingsService::ClearGame(), Game().IsTutorialCompleted = true; }, true},
        {"the first save of a new game, over none", [] {}, false},
        {"a new game over a save that cannot be read",
         [&] {
             Store().SetString("MyCharacter", damaged), Store().Flush();
             SettingsService::ClearGame(), Game().IsTutorialCompleted = true;
         },
         false},
    };
    Play();
    SettingsService::SaveGame();
    for (const auto& step : steps) {
        const std::string before = file("preferences.json");
        const std::string backup = file("preferences.backup.json");
        step.Run();
        SettingsService::SaveGame();
        EXPECT_TRUE(file("preferences.backup.json") == (step.KeepsTheSaveBefore ? before : backup)) << step.Step;
    }
}

TEST_F(SavedProgressTest, TakingUpTheSaveBeforeKeepsEveryNewerSetting) {
    const int older = SaveTwice();
    SettingsService::SetVolume(0.25f);
    Store().SetInt("___CURRENT_MUSIC___", 3);
    Store().SetString("Language", "Spanish");
    Store().SetInt("Rated", 1);
    Store().SetInt("result_gdpr", 0);
    ASSERT_TRUE(Store().Flush());
    const Preferences::Values settings = Settings();
    Stop();
    RewriteFile(DamageHero);

    Relaunch();
    ASSERT_TRUE(SettingsService::IsOlderSave());
    EXPECT_EQ(Settings(), settings);
    EXPECT_FALSE(HasConsent());
    EXPECT_EQ(Service<Audio>().ListenerVolume(), 0.25f);
    ASSERT_TRUE(SettingsService::LoadGame());
    EXPECT_EQ(Hero().Gold(), older);
    Relaunch();
    EXPECT_EQ(Settings(), settings);
}

TEST_F(SavedProgressTest, TheBackupIsOfferedWheneverTheNewestFileGivesNoGame) {
    const auto path = Options.ProfileFolder / "preferences.json";
    const auto rewrite = [this](const std::function<void(Json&)>& change) { RewriteFile(change); };
    const struct {
        const char* Damage;
        std::function<void()> Make;
    } cases[] = {
        {"the file removed", [&] { std::filesystem::remove(path); }},
        {"the hero removed", [&] { rewrite([](Json& file) { file.erase("MyCharacter"); }); }},
        {"the hero misspelled",
         [&] {
             rewrite([](Json& file) {
                 file["MyCharacterr"] = file["MyCharacter"];
                 file.erase("MyCharacter");
             });
         }},
        {"the hero of a kind the store does not hold", [&] { rewrite([](Json& file) { file["MyCharacter"] = true; }); }},
        {"the hero damaged",
         [&] { rewrite(DamageHero); }},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.Damage);
        const int older = SaveTwice();
        const std::string backup = File("preferences.backup.json");
        Stop();
        test.Make();
        Relaunch();
        EXPECT_TRUE(SettingsService::IsOlderSave());
        EXPECT_TRUE(SettingsService::CanContinue());
        ASSERT_TRUE(SettingsService::LoadGame());
        EXPECT_EQ(Hero().Gold(), older);
        Game().IsTutorialCompleted = true;
        Hero().AddGold(1);
        SettingsService::SaveGame();
        SettingsService::SaveGame();
        EXPECT_EQ(File("preferences.backup.json"), backup) << "the only readable save is kept";
        Relaunch();
        ASSERT_TRUE(SettingsService::LoadGame());
        EXPECT_EQ(Hero().Gold(), older + 1);

        SettingsService::ClearGame();
        Stop();
        std::filesystem::remove(Options.ProfileFolder / "preferences.backup.json");
        Relaunch();
    }
}

} // namespace zephyrant
