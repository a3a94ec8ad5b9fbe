#include "core/SmallCataloguesTest.h"
#include "core/model/SettingsService.h"
#include "kits/mvvm/FieldTable.h"
#include "platform/audio/Audio.h"
#include "platform/base/ScopeExit.h"
#include "platform/device/Preferences.h"
#include "platform/device/ProfileLock.h"
#include "services/advertising/Consent.h"
#include "support/JsonFiles.h"
#include "support/SecondProcess.h"

#include <sys/file.h>
#include <sys/stat.h>

#include <fstream>
#include <regex>
#include <sstream>

namespace zephyrant {

using testing::HasSubstr;

class SavedProgressModel;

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

    /// Where the record stored under a key lies in the text of the file: its escaped text, between the quotes.
    static std::pair<std::size_t, std::size_t> PlaceOf(const std::string& file, std::string_view key) {
        const std::size_t start = file.find(fmt::format("\"{}\": \"", key)) + key.size() + 5;
        std::size_t end = start;
        while (file[end] != '"')
            end += file[end] == '\\' ? 2 : 1;
        return {start, end};
    }

    /// The members' names in a record's escaped text, as where each lies in the file and what it is.
    static std::map<std::size_t, std::string> MemberNames(const std::string& file,
                                                          std::pair<std::size_t, std::size_t> place) {
        std::map<std::size_t, std::string> names;
        for (std::size_t end = file.find(R"(\":)", place.first); end < place.second;
             end = file.find(R"(\":)", end + 1)) {
            const std::size_t start = file.rfind(R"(\")", end - 1) + 2;
            names[start] = file.substr(start, end - start);
        }
        return names;
    }

    /// The bytes of a record's own members in the file, with the braces around them but none of its nested records:
    /// that of the record under `key`, or of the first one nested in it under `nested`.
    static std::vector<std::size_t> OwnBytes(const std::string& file, std::string_view key,
                                             std::string_view nested = {}) {
        auto [start, end] = PlaceOf(file, key);
        if (!nested.empty())
            start = file.find(fmt::format(R"(\"{}\":{{)", nested), start) + nested.size() + 4;
        std::vector<std::size_t> own;
        for (int depth = 0; start < end; ++start) {
            depth += file[start] == '{';
            if (depth == 1)
                own.push_back(start);
            depth -= file[start] == '}';
            if (depth == 0 && !own.empty())
                break;
        }
        return own;
    }

    /// One bit flipped in each of those bytes of the record under `key` in the newest file, a start for each: the game
    /// tells the player that the save is damaged and keeps the damaged file, or reads a record that the game could have
    /// written, whose members it all knows. Either way a quit with no progress made replaces no backup, and the sound
    /// backup stays. What a flip in a value makes of it (a digit of the gold changed) cannot be told from a real save.
    void FlipABitOfEach(std::string_view key, const std::vector<std::size_t>& bytes, Random& random) {
        namespace fs = std::filesystem;
        App().Quit();
        Stop();
        const fs::path newest = Options.ProfileFolder / "preferences.json";
        const fs::path backup = Options.ProfileFolder / "preferences.backup.json";
        const std::string sound = File("preferences.json");
        const std::string older = File("preferences.backup.json");
        ASSERT_FALSE(older.empty());
        const auto names = MemberNames(sound, PlaceOf(sound, key));
        // The slots of abilities that are empty are left out.
        std::set<std::string> known = {"Ability1Name", "Ability2Name", "Ability3Name", "Ability4Name"};
        for (const auto& entry : names)
            known.insert(entry.second);
        for (const std::size_t at : bytes) {
            if (testing::Test::HasFatalFailure())
                return;
            std::string flipped = sound;
            flipped[at] = static_cast<char>(flipped[at] ^ (1 << random.Range(0, 8)));
            SCOPED_TRACE(fmt::format("{} flipped: {}", key, flipped.substr(at - 20, 40)));
            std::ofstream(newest, std::ios::binary | std::ios::trunc) << flipped;
            Relaunch();
            const bool isTold = Store().WasDamaged() || SettingsService::IsOlderSave() ||
                                (SettingsService::HasSavedGame() && !SettingsService::CanContinue());
            if (!isTold) {
                const auto after = names.upper_bound(at);
                const auto name = after == names.begin() ? names.end() : std::prev(after);
                const bool isInName = name != names.end() && at < name->first + name->second.size();
                EXPECT_TRUE(!isInName || known.contains(flipped.substr(name->first, name->second.size())))
                    << "a member that the game does not know read as sound";
                ASSERT_TRUE(SettingsService::LoadGame());
                Game().IsTutorialCompleted = true;
            } else if (SettingsService::CanContinue()) {
                ASSERT_TRUE(SettingsService::LoadGame());
                Game().IsTutorialCompleted = true;
            }
            App().Quit();
            Stop();
            EXPECT_TRUE(File("preferences.backup.json") == older) << "the sound backup stays";
            bool isKept = !isTold;
            for (const auto& entry : fs::directory_iterator(Options.ProfileFolder)) {
                if (entry.path().string().find(".damaged-") == std::string::npos)
                    continue;
                isKept |= ReadFile(entry.path()) == flipped;
                fs::remove(entry.path());
            }
            EXPECT_TRUE(isKept) << "a damaged save is kept";
            std::ofstream(newest, std::ios::binary | std::ios::trunc) << sound;
            std::ofstream(backup, std::ios::binary | std::ios::trunc) << older;
        }
        Relaunch();
    }

    /// A step of one of two games on the profile, in whichever process plays it. "start" continues the saved game and
    /// answers its gold (-1 for none) and whether the game holds the profile; "start refusing locks" starts it as on
    /// a file system that refuses them, and "start in FOLDER" on that profile folder. "volume 0.5" sets the volume,
    /// "earn 5" saves with that much more gold, and "quit" quits; these answer how often the player has been told that
    /// the game cannot save, or that newer progress was kept, counting the notice at the start.
    std::string PlayOneOfTwo(const std::string& command) {
        if (command.starts_with("start")) {
            ProfileLock::LockFolder = command.find("refusing locks") != std::string::npos ? RefuseLocks : ::flock;
            // "start in FOLDER": on another profile.
            const std::size_t in = command.find(" in ");
            Options.ProfileFolder = in == std::string::npos ? profile_ : std::filesystem::path(command.substr(in + 4));
            Relaunch();
            const bool holds = !Store().IsInUseElsewhere() && Store().LockFailure().empty();
            told_ = holds ? 0 : 1;
            watches_ += Store().FlushFailed.Subscribe([this] { ++told_; });
            watches_ += SettingsService::NewerProgressKept().Subscribe([this] { ++told_; });
            const bool plays = SettingsService::CanContinue() && SettingsService::LoadGame();
            Game().IsTutorialCompleted = plays;
            return fmt::format("{} {:d}", plays ? Hero().Gold() : -1, holds);
        }
        if (command.starts_with("volume"))
            SettingsService::SetVolume(std::stof(command.substr(command.find(' '))));
        else if (command.starts_with("earn"))
            Hero().AddGold(std::stoi(command.substr(command.find(' ')))), SettingsService::SaveGame();
        else {
            App().Quit();
            watches_.Dispose();
            Stop();
        }
        return std::to_string(told_);
    }

    /// Another game on the profile, in a copy of this process: see PlayOneOfTwo.
    SecondProcess SecondGame() {
        // Its runs' seeds are never this process's, as two real games' are not.
        return SecondProcess([this] { Stop(), Options.Seed += 1'000'000; },
                             [this](const std::string& command) { return PlayOneOfTwo(command); });
    }

    static int RefuseLocks(int, int) {
        errno = ENOLCK;
        return -1;
    }

    /// The gold of the hero in the newest file; -1 for none.
    int GoldOnDisk() const {
        const auto values = Preferences::Parse(File("preferences.json"));
        const auto hero = values ? values->find("MyCharacter") : Preferences::Values::const_iterator();
        if (!values || hero == values->end())
            return -1;
        const std::string& text = std::get<std::string>(hero->second);
        static const std::regex gold(R"("Gold":([0-9]+))");
        std::smatch found;
        return std::regex_search(text, found, gold) ? std::stoi(found[1]) : -1;
    }

    void PlayTwoGamesOnOneProfile(Random& random, SavedProgressModel& model);

    int told_ = 0;
    Subscriptions watches_;
    /// The profile that the games start on unless they are told another.
    const std::filesystem::path profile_ = Options.ProfileFolder;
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

// The player's own numbers are not the game's data, and no bound of the data's holds for them.
TEST_F(SavedProgressTest, AHeroComesBackWithMoreGoldThanAnyDataFileMayHold) {
    Game().IsTutorialCompleted = true;
    Hero().AddGold(2'000'000'000);
    const std::string before = State();
    ASSERT_THAT(before, HasSubstr("2000000000"));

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
                   // One bit flipped in a member's name: the game knows no such member, and what it held would be lost.
                   {"MyCharacter", "\"Gold\"", "\"Gomd\""},
                   {"MyCharacter", "\"Defence\"", "\"Defenca\""},
                   {"MyCharacter", "\"MinLevel\"", "\"MinLevem\""},
                   {"MyCharacter", "\"WeaponLeft\"", "\"WeaponLeFt\""},
                   {"MyCharacter", "\"Name\"", "\"Nime\""},
                   {"MyCharacter", "\"ParryChance\"", "\"ParryChanca\""},
                   {"MyCharacter", "\"Ability3Name\"", "\"Ability3Name\":\"Charge\", \"Ability3Name\""},
                   {"QuestFarm1", "\"IsAvailable\"", "\"IsAvailable\":true, \"IsAvailable\""},
                   {"QuestFarm1", "\"Progress\"", "\"Progresw\""},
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

// Only a save of other progress makes a backup: a file that the game did not write in its own form (by hand, or by an
// earlier version) reads as the same progress that its next save writes.
TEST_F(SavedProgressTest, WritingBackWhatWasReadMakesNoBackupInWhateverFormItWasStored) {
    const auto moveGoldLast = [](Json& file) {
        std::string hero = file["MyCharacter"].get<std::string>();
        const std::regex gold(R"("Gold":(\d+), )");
        std::smatch found;
        ASSERT_TRUE(std::regex_search(hero, found, gold));
        const std::string member = found[0].str();
        hero = Replace(hero, member, "");
        hero.insert(hero.size() - 1, ", " + member.substr(0, member.size() - 2));
        file["MyCharacter"] = hero;
    };
    const struct {
        const char* Form;
        std::function<void(Json&)> Make;
    } forms[] = {
        {"a member moved", moveGoldLast},
        {"a number given as text",
         [](Json& file) {
             file["MyCharacter"] = Replace(file["MyCharacter"].get<std::string>(), "\"Level\":2,", "\"Level\":\"2\",");
         }},
        {"a location unlocked by another number than 1", [](Json& file) { file["Lair"] = 7; }},
    };
    Play();
    for (const auto& form : forms) {
        SCOPED_TRACE(form.Form);
        SettingsService::SaveGame();
        Hero().AddGold(1);
        SettingsService::SaveGame();
        const std::string before = State();
        Stop();
        RewriteFile(form.Make);
        const std::string backup = File("preferences.backup.json");

        Relaunch();
        ASSERT_TRUE(SettingsService::LoadGame());
        ASSERT_EQ(State(), before);
        Game().IsTutorialCompleted = true;
        SettingsService::SaveGame();
        EXPECT_EQ(File("preferences.backup.json"), backup);
        Hero().AddGold(1);
        SettingsService::SaveGame();
        EXPECT_NE(File("preferences.backup.json"), backup) << "other progress is";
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
        {"the hero of a kind the store does not hold",
         [&] { rewrite([](Json& file) { file["MyCharacter"] = true; }); }},
        {"the hero damaged", [&] { rewrite(DamageHero); }},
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

// The newest save lies on a share that is not mounted yet: it is whole there, so it is neither taken for a missing save
// and rolled back to the backup, nor written over by a game made in its place.
TEST_F(SavedProgressTest, ASaveThatCannotBeReachedIsNeitherRolledBackNorWrittenThrough) {
    namespace fs = std::filesystem;
    const fs::path cloud = Options.ProfileFolder / "cloud";
    const int older = SaveTwice();
    const int newest = Hero().Gold();
    const std::string backup = File("preferences.backup.json");
    Stop();
    fs::create_directory(cloud);
    fs::rename(Options.ProfileFolder / "preferences.json", cloud / "save.json");
    fs::create_symlink("cloud/save.json", Options.ProfileFolder / "preferences.json");
    fs::rename(cloud, Options.ProfileFolder / "away");

    Relaunch();
    EXPECT_FALSE(SettingsService::IsOlderSave());
    EXPECT_FALSE(SettingsService::CanContinue());
    EXPECT_NE(Hero().Gold(), older);
    EXPECT_THAT(Store().Unreachable().string(), HasSubstr("cloud"));
    SettingsService::ClearGame();
    Game().IsTutorialCompleted = true;
    Hero().AddGold(5);
    SettingsService::SaveGame();
    App().Quit();
    Stop();
    EXPECT_FALSE(fs::exists(cloud));
    EXPECT_EQ(File("preferences.backup.json"), backup);

    fs::rename(Options.ProfileFolder / "away", cloud);
    Relaunch();
    ASSERT_TRUE(SettingsService::LoadGame());
    EXPECT_EQ(Hero().Gold(), newest);
}

// Every save of the second game was refused, though the first had quit, and what it played was lost at its own quit.
TEST_F(SavedProgressTest, ASecondGameSavesOnceTheFirstHasQuit) {
    SaveTwice();
    const int gold = Hero().Gold();
    SecondProcess second = SecondGame();
    EXPECT_EQ(second.Run("start"), fmt::format("{} 0", gold));
    EXPECT_EQ(second.Run("earn 10"), "2") << "told at the start and at the save";
    EXPECT_EQ(GoldOnDisk(), gold);
    App().Quit();
    Stop();

    EXPECT_EQ(second.Run("earn 4000"), "2");
    EXPECT_EQ(GoldOnDisk(), gold + 4010);
    EXPECT_EQ(second.Run("quit"), "2");
    Relaunch();
    ASSERT_TRUE(SettingsService::LoadGame());
    EXPECT_EQ(Hero().Gold(), gold + 4010);
}

TEST_F(SavedProgressTest, ProgressThatTheOtherGameSavedMeanwhileIsKeptAndThePlayerTold) {
    SaveTwice();
    SecondProcess second = SecondGame();
    second.Run("start");
    second.Run("volume 0.5");
    Hero().AddGold(100);
    SettingsService::SaveGame();
    const int newer = Hero().Gold();
    const std::string backup = File("preferences.backup.json");
    App().Quit();
    Stop();

    EXPECT_EQ(second.Run("earn 5"), "2") << "told at the start and of the newer progress";
    EXPECT_EQ(second.Run("earn 5"), "3") << "and again at every save";
    EXPECT_EQ(second.Run("quit"), "4");
    EXPECT_EQ(GoldOnDisk(), newer);
    EXPECT_EQ(File("preferences.backup.json"), backup);
    Relaunch();
    ASSERT_TRUE(SettingsService::LoadGame());
    EXPECT_EQ(Hero().Gold(), newer);
    EXPECT_EQ(SettingsService::Volume(), 0.5f) << "the settings of the second game are kept";
}

// A sync tool brings another machine's newer save (9,999 gold) while a game holds the profile. The holder never read it
// again: whether it then saved the same progress, changed a setting or saved twice, that save was gone without a word.
// The file is not the one this game last wrote, so it is read again: the newer progress is kept, and the player told.
TEST_F(SavedProgressTest, ASaveReplacedFromOutsideIsReadAgainAndItsProgressKept) {
    const std::vector<std::pair<const char*, std::function<void()>>> rows = {
        {"a save of the same progress", [] { SettingsService::SaveGame(); }},
        {"a setting changed", [] { SettingsService::SetVolume(0.25f), Store().Flush(); }},
        {"two saves", [] { Hero().AddGold(5), SettingsService::SaveGame(), SettingsService::SaveGame(); }},
    };
    for (const auto& [what, play] : rows) {
        SCOPED_TRACE(what);
        SaveTwice();
        const std::string mine = File("preferences.json");
        RewriteFile([](Json& file) {
            file["MyCharacter"] = std::regex_replace(file["MyCharacter"].get<std::string>(),
                                                     std::regex(R"("Gold":[0-9]+)"), R"("Gold":9999)");
        });
        int timesTold = 0;
        const Subscription watch = SettingsService::NewerProgressKept().Subscribe([&] { ++timesTold; });
        play();
        App().Quit();
        EXPECT_EQ(GoldOnDisk(), 9999);
        EXPECT_GE(timesTold, 1) << "the player is told that newer progress was kept";
        EXPECT_EQ(File("preferences.backup.json").find("9999"), std::string::npos);
        EXPECT_NE(File("preferences.backup.json"), mine) << "the backup is the save before, not this game's";
        Relaunch();
        ASSERT_TRUE(SettingsService::LoadGame());
        EXPECT_EQ(Hero().Gold(), 9999);
        SettingsService::ClearGame();
    }
}

// Both games started from the backup, the newest file having been lost; the one that held the profile saved only a
// setting. The other compared the disk with nothing: its progress was dropped with the false notice that another game
// had saved newer progress, and the backup's volume was written over the newer one. It compares with what it loaded.
TEST_F(SavedProgressTest, AGameStartedFromTheBackupTakesOverWhatTheOtherWroteOfTheSameSave) {
    SettingsService::SetVolume(0.5f);
    const int older = SaveTwice();
    App().Quit();
    Stop();
    std::filesystem::remove(Options.ProfileFolder / "preferences.json");
    Relaunch();
    ASSERT_TRUE(SettingsService::IsOlderSave());
    SecondProcess second = SecondGame();
    EXPECT_EQ(second.Run("start"), fmt::format("{} 0", older));
    EXPECT_EQ(second.Run("earn 20"), "2");
    SettingsService::SetVolume(0.1f);
    ASSERT_TRUE(Store().Flush());
    App().Quit();
    Stop();

    EXPECT_EQ(second.Run("earn 5"), "2") << "no notice: nothing newer was saved";
    EXPECT_EQ(GoldOnDisk(), older + 25);
    EXPECT_EQ(second.Run("quit"), "2");
    Relaunch();
    ASSERT_TRUE(SettingsService::LoadGame());
    EXPECT_EQ(Hero().Gold(), older + 25);
    EXPECT_EQ(SettingsService::Volume(), 0.1f) << "the newer setting of the other game is kept";
}

/// What must survive a player's run of saves, setting changes, new games, restarts and damage to the newest file: at
/// every restart Continue gives the progress last saved, or, where that was lost, the one before it; and every setting
/// is the one last chosen, or, where the newest file could not be read at all, the one kept with the save before.
class SavedProgressModel {
public:
    using Settings = std::map<std::string, Preferences::Value>;
    /// The gold of a saved game; none for no game (a new one, or none yet); Lost for one that cannot be read.
    using Progress = std::optional<int>;
    static constexpr int Lost = -1;

    struct File {
        Progress Game;
        Settings Chosen;
    };

    /// The newest file, replaced by a save whose progress differs, becomes the backup when it gave a game. A save
    /// that cannot reach the newest waits in memory for the next flush that can.
    void Flush(Progress game) {
        if (IsRunOutOfReach)
            return;
        if (!IsInReach(IsNewestLinked)) {
            Pending = game;
            return;
        }
        if (IsNewestWritten && Newest.Game != game && Newest.Game && *Newest.Game != Lost && IsInReach(IsBackupLinked))
            Backup = Newest;
        Newest = {game, Chosen};
        IsNewestWritten = true;
        IsNewestSetAside = false;
        Pending.reset();
    }

    void FlushSettings() {
        if (IsRunOutOfReach || !IsInReach(IsNewestLinked))
            return;
        if (Pending)
            return Flush(*Pending);
        Newest.Chosen = Chosen;
        IsNewestWritten = true;
        IsNewestSetAside = false;
    }

    /// A start after the newest file was damaged in its progress alone: the backup's progress, and the newest
    /// settings. The damaged file is set aside, so that the next flush makes no backup.
    void ProgressLost() {
        const bool hasBackup = Backup && IsInReach(IsBackupLinked);
        Newest.Game = hasBackup ? Backup->Game : Progress(Lost);
        IsNewestWritten = !hasBackup;
        IsNewestSetAside = IsJustSetAside = hasBackup;
    }

    /// A start after the newest file was removed or cut short: what the backup holds, or nothing.
    void FileLost() {
        Newest = IsInReach(IsBackupLinked) ? Backup.value_or(File{}) : File{};
        Chosen = Newest.Chosen;
        IsNewestWritten = false;
        IsNewestSetAside = false;
    }

    /// A start. With the newest out of reach, nothing is read in that run, nor written: what it does is lost, and the
    /// player is told so. What was not saved before the quit, for the newest was out of reach then, is lost too.
    void Start() {
        const ScopeExit started([this] { IsJustSetAside = false; });
        if (IsRunOutOfReach)
            Chosen = Newest.Chosen;
        Pending.reset();
        IsRunOutOfReach = !IsInReach(IsNewestLinked);
        if (IsRunOutOfReach)
            Chosen = {};
        // A newest file set aside by an earlier run, and never written again since for it was out of reach, is missing.
        else if (IsNewestSetAside && !IsJustSetAside)
            FileLost();
        // A backup that was out of reach when the newest was lost is offered once it is back.
        else if (Newest.Game == Progress(Lost))
            ProgressLost();
    }

    bool IsInReach(bool isLinked) const { return !isLinked || !IsShareAway; }
    bool GivesGame() const { return !IsRunOutOfReach && Newest.Game && *Newest.Game != Lost; }

    Settings Chosen;
    File Newest;
    bool IsNewestWritten = true;
    std::optional<File> Backup;
    /// The files may lie on a share, behind links that lead nowhere while it is away.
    bool IsNewestLinked = false;
    bool IsBackupLinked = false;
    bool IsShareAway = false;
    bool IsRunOutOfReach = false;
    /// The newest file was set aside for the backup's progress, which no flush has written in its place yet.
    bool IsNewestSetAside = false;
    bool IsJustSetAside = false;
    std::optional<Progress> Pending;
};

/// Moves the newest file and the backup that there are onto a share, reached from the profile through links (the newest
/// through two); false when there is nothing to move.
bool LinkTheSavesIntoAShare(const std::filesystem::path& profile, SavedProgressModel& model) {
    namespace fs = std::filesystem;
    const fs::path share = profile / "share";
    const fs::path newest = profile / "preferences.json";
    const fs::path backup = profile / "preferences.backup.json";
    if (model.IsShareAway || model.IsNewestLinked || fs::symlink_status(newest).type() != fs::file_type::regular)
        return false;
    fs::create_directories(share);
    fs::rename(newest, share / "save.json");
    if (!fs::exists(profile / "cloud"))
        fs::create_directory_symlink("share", profile / "cloud");
    fs::create_symlink("cloud/save.json", newest);
    model.IsNewestLinked = true;
    if (!model.IsBackupLinked && fs::symlink_status(backup).type() == fs::file_type::regular) {
        fs::rename(backup, share / "backup.json");
        fs::create_symlink("share/backup.json", backup);
        model.IsBackupLinked = true;
    }
    return true;
}

/// The share goes away (not mounted) or comes back, as it may while the game runs; false when there is none.
bool MoveTheShare(const std::filesystem::path& profile, SavedProgressModel& model) {
    const auto share = profile / "share";
    const auto away = profile / "share.away";
    if (!model.IsShareAway && !std::filesystem::exists(share))
        return false;
    std::filesystem::rename(model.IsShareAway ? away : share, model.IsShareAway ? share : away);
    model.IsShareAway = !model.IsShareAway;
    return true;
}

/// A copy of a folder as a person or a sync tool makes one: its files, folders and links, and nothing else (no FIFO).
void CopyFolder(const std::filesystem::path& from, const std::filesystem::path& to) {
    namespace fs = std::filesystem;
    fs::create_directory(to);
    for (const auto& entry : fs::recursive_directory_iterator(from)) {
        const fs::path made = to / entry.path().lexically_relative(from);
        if (entry.is_symlink())
            fs::copy_symlink(entry.path(), made);
        else if (entry.is_directory())
            fs::create_directory(made);
        else if (entry.is_regular_file())
            fs::copy_file(entry.path(), made);
    }
}

/// Two games on the profile while the model's game is stopped, the one in this process and the other in a copy of it,
/// started, saved and quit in a random order, with whatever lies where a lock file used to be, and at times the other
/// on a file system that refuses locks, or on a second profile whose save and backup link to this one's. Between the
/// steps, what the profile's path names changes under them: the folder removed, renamed or replaced by a copy, a linked
/// profile folder turned to a copy that holds other progress, the save replaced from outside, or the newest file lost,
/// so that the games started then start from the backup. Never do two games hold one save: one that does not hold it
/// leaves the file as it is and tells its player. No game writes over a file that it has not seen: one that finds
/// other progress there than it last read or wrote keeps that, and tells; and one whose file did not change writes,
/// and tells nothing.
void SavedProgressTest::PlayTwoGamesOnOneProfile(Random& random, SavedProgressModel& model) {
    namespace fs = std::filesystem;
    using Model = SavedProgressModel;
    // Each game reads what the model holds, all of it within reach.
    if (!model.Newest.Game || *model.Newest.Game == Model::Lost || model.IsShareAway || model.IsRunOutOfReach)
        return;
    struct Player {
        bool Runs = false;
        bool Holds = false;
        bool RefusesLocks = false;
        /// On the second profile, which reaches this one's save.
        bool IsOnSecondProfile = false;
        /// It found other progress on the disk than it had seen, which it keeps.
        bool GaveWay = false;
        /// The gold of the file as it last read or wrote it.
        int Read = 0;
        int Gold = 0;
        int Told = 0;
        Model::Settings Chosen;
    };
    std::array<Player, 2> games;
    int holder = -1;
    // The game that wrote the file there, byte for byte; -1 for none or another program.
    int writer = -1;
    // The gold of the file that the path names now; -1 for no file.
    int disk = *model.Newest.Game;
    Model::Settings diskChosen = model.Chosen;
    const fs::path profile = Options.ProfileFolder;
    const fs::path second = profile.string() + ".second";
    SecondProcess other = SecondGame();
    const fs::path lock = profile / "preferences.lock";
    const auto makeLockOdd = [&] {
        fs::remove_all(lock);
        switch (random.Range(0, 4)) {
        case 0:
            return fs::create_symlink("nowhere", lock);
        case 1:
            return fs::create_symlink("preferences.json", lock);
        case 2:
            return static_cast<void>(fs::create_directory(lock));
        default:
            ASSERT_EQ(mkfifo(lock.c_str(), 0644), 0);
        }
    };
    // What a game that starts now reads: the newest, or the backup where the newest is lost; -1 for no game.
    const auto startGold = [&] {
        if (disk >= 0)
            return disk;
        return model.Backup && model.Backup->Game ? *model.Backup->Game : -1;
    };
    // One step of one game: whether its player was told at it, and that nothing was written unless it held the
    // profile.
    std::vector<std::string> happened;
    const auto play = [&](int index, const std::string& command, bool isTold, bool writes) {
        happened.push_back(fmt::format("game {}: {}", index, command));
        SCOPED_TRACE(fmt::format("{}", fmt::join(happened, ", ")));
        const std::string before = File("preferences.json");
        const std::string answer = index == 0 ? PlayOneOfTwo(command) : other.Run(command);
        if (command.starts_with("start")) {
            EXPECT_EQ(answer, fmt::format("{} {:d}", games[index].Gold, games[index].Holds));
            return;
        }
        const int told = std::stoi(answer);
        EXPECT_EQ(told > games[index].Told, isTold);
        games[index].Told = told;
        if (writes)
            EXPECT_EQ(GoldOnDisk(), disk);
        else
            EXPECT_EQ(File("preferences.json"), before) << "it does not hold the profile, or gave way";
    };
    const auto write = [&](int gold, const Model::Settings& chosen) {
        if (disk < 0)
            // Nothing on the disk to keep: all of the game's values are written.
            diskChosen = chosen;
        disk = gold;
        model.Chosen = diskChosen;
        model.Flush(gold);
    };
    const auto save = [&](int index, bool quits) {
        Player& game = games[index];
        const int earned = quits ? 0 : random.Range(1, 50);
        game.Gold += earned;
        // A game that gave way saves no progress, and flushes only at its quit.
        const bool flushes = !game.GaveWay || quits;
        if (flushes && !game.Holds && holder < 0 && !game.RefusesLocks) {
            game.Holds = true;
            holder = index;
        }
        // The file is read again wherever it is not the one that the game last read or wrote: the settings that the
        // game did not change, all of them here, are the file's.
        if (flushes && game.Holds && disk >= 0)
            game.Chosen = diskChosen;
        if (flushes && game.Holds && disk >= 0 && disk != game.Read) {
            game.GaveWay = true;
            game.Read = disk;
        }
        // A game that gave way writes what it took in only where the file is gone.
        const bool writes = flushes && game.Holds && (!game.GaveWay || disk < 0);
        if (writes) {
            write(game.GaveWay ? game.Read : game.Gold, game.Chosen);
            game.Read = disk;
        }
        if (writes)
            writer = index;
        // A quit that finds its own last save there, with nothing since, has nothing to tell.
        const bool isSaved = quits && writer == index && game.Gold == disk;
        play(index, quits ? "quit" : fmt::format("earn {}", earned), (!writes && !isSaved) || game.GaveWay, writes);
        if (!quits)
            return;
        EXPECT_TRUE(game.Gold == disk || game.Told > 0) << "progress lost, and the player never told";
        game.Runs = false;
        holder = holder == index ? -1 : holder;
    };
    // Whatever changes what the path names, nobody holds what it names now, until a game's next write locks it.
    const auto letGo = [&] {
        holder = -1;
        for (Player& game : games)
            game.Holds = false;
    };
    const auto outside = [&] {
        const bool isSecondRunning = games[1].Runs && games[1].IsOnSecondProfile;
        const int kind = random.Range(0, 6);
        happened.push_back(fmt::format("outside {}", kind));
        // Whatever changes the file there, but for a copy of it, makes it none that a game wrote.
        const ScopeExit forget([&, was = disk] { writer = disk == was ? writer : -1; });
        switch (kind) {
        case 0:
        case 1: {
            // Removed or renamed: the second profile's links would lead into a folder that is not there.
            if (isSecondRunning || fs::is_symlink(profile) || !fs::exists(profile))
                return;
            if (random.Chance(0.5f))
                fs::remove_all(profile);
            else
                fs::remove_all(profile.string() + ".old"), fs::rename(profile, profile.string() + ".old");
            model.Newest = {};
            model.Backup.reset();
            model.Chosen = {};
            model.IsNewestLinked = model.IsBackupLinked = false;
            model.IsNewestWritten = false;
            disk = -1;
            return letGo();
        }
        case 2: {
            if (fs::is_symlink(profile) || !fs::exists(profile))
                return;
            fs::remove_all(profile.string() + ".old");
            fs::rename(profile, profile.string() + ".old");
            CopyFolder(profile.string() + ".old", profile);
            return letGo();
        }
        case 3: {
            // A linked profile folder turned to a copy of it that holds other progress.
            if (!fs::is_symlink(profile) || disk < 0)
                return;
            const fs::path turned = fmt::format("{}.{}", profile.string(), random.Range(0, 1'000'000));
            CopyFolder(fs::canonical(profile), turned);
            disk += random.Range(1000, 2000);
            RewriteJsonFile(turned / "preferences.json", [&](Json& file) {
                file["MyCharacter"] =
                    std::regex_replace(file["MyCharacter"].get<std::string>(), std::regex(R"("Gold":[0-9]+)"),
                                       fmt::format(R"("Gold":{})", disk));
            });
            fs::remove(profile);
            fs::create_directory_symlink(turned, profile);
            model.Newest.Game = disk;
            return letGo();
        }
        case 4: {
            // A sync tool brings another machine's save.
            if (disk < 0)
                return;
            disk += random.Range(1000, 2000);
            RewriteFile([&](Json& file) {
                file["MyCharacter"] =
                    std::regex_replace(file["MyCharacter"].get<std::string>(), std::regex(R"("Gold":[0-9]+)"),
                                       fmt::format(R"("Gold":{})", disk));
            });
            model.Newest.Game = disk;
            return;
        }
        default:
            // The newest lost: a game that starts now starts from the backup.
            if (disk < 0)
                return;
            fs::remove(profile / "preferences.json");
            // Where it was a link, the save lives in the profile folder now, which a game on the second profile
            // does not hold yet.
            if (std::exchange(model.IsNewestLinked, false) && games[1].IsOnSecondProfile && games[1].Holds) {
                games[1].Holds = false;
                holder = -1;
            }
            model.FileLost();
            disk = -1;
        }
    };
    // At times the profile is a link to the folder that holds it.
    if (!fs::is_symlink(profile) && random.Chance(0.3f)) {
        const fs::path real = fmt::format("{}.{}", profile.string(), random.Range(0, 1'000'000));
        fs::rename(profile, real);
        fs::create_directory_symlink(real, profile);
    }
    for (int step = 0; step < 16 && !HasFatalFailure(); ++step) {
        if (random.Chance(0.25f)) {
            outside();
            continue;
        }
        const int index = random.Range(0, 2);
        Player& game = games[index];
        if (game.Runs) {
            save(index, random.Chance(0.35f));
            continue;
        }
        if (startGold() < 0)
            continue;
        if (random.Chance(0.3f))
            makeLockOdd();
        game = {.Runs = true,
                .RefusesLocks = index == 1 && random.Chance(0.2f),
                .IsOnSecondProfile = index == 1 && random.Chance(0.3f),
                .Read = startGold(),
                .Gold = startGold(),
                .Chosen = disk >= 0 ? diskChosen : model.Backup->Chosen};
        game.Holds = holder < 0 && !game.RefusesLocks;
        holder = game.Holds ? index : holder;
        // A new run writes its records afresh.
        writer = writer == index ? -1 : writer;
        game.Told = game.Holds ? 0 : 1;
        std::string command = game.RefusesLocks ? "start refusing locks" : "start";
        if (game.IsOnSecondProfile) {
            // Its save and backup are this profile's.
            fs::remove_all(second);
            fs::create_directory(second);
            fs::create_symlink(profile / "preferences.json", second / "preferences.json");
            fs::create_symlink(profile / "preferences.backup.json", second / "preferences.backup.json");
            command += " in " + second.string();
        }
        play(index, command, !game.Holds, false);
    }
    for (int index : {0, 1})
        if (games[index].Runs && !HasFatalFailure())
            save(index, true);
    if (disk < 0)
        model.FileLost();
    fs::remove_all(second);
}

TEST_F(SavedProgressTest, RandomRunsKeepTheLastReadableSaveAndEverySettingChosen) {
    using Json = nlohmann::json;
    using Model = SavedProgressModel;
    const std::vector<std::string> settingKeys = {"Settings_Volume", "___CURRENT_MUSIC___", "Language", "Rated"};
    const auto randomSetting = [&](Random& random) -> std::pair<std::string, Preferences::Value> {
        const std::string& key = settingKeys[static_cast<std::size_t>(random.Range(0, 4))];
        if (key == "Settings_Volume")
            return {key, static_cast<float>(random.Range(0, 9)) / 8};
        if (key == "Language")
            return {key, std::string(random.Chance(0.5f) ? "Spanish" : "English")};
        return {key, random.Range(0, 5)};
    };
    const auto stored = [&] {
        Model::Settings settings;
        for (const std::string& key : settingKeys)
            if (const auto found = Store().All().find(key); found != Store().All().end())
                settings.insert(*found);
        return settings;
    };
    const auto withDefaults = [](Model::Settings settings) {
        // Put in place at every start when it is missing.
        settings.try_emplace("Settings_Volume", 1.0f);
        return settings;
    };

    // More of them, locally: ZEPHYRANT_SAVE_SEEDS, ZEPHYRANT_SAVE_STEPS, and ZEPHYRANT_SEED for the first seed.
    const auto setting = [](const char* name, int fallback) {
        const char* text = std::getenv(name);
        return text ? std::stoi(text) : fallback;
    };
    const auto first = static_cast<std::uint64_t>(setting("ZEPHYRANT_SEED", 1));
    const auto seeds = static_cast<std::uint64_t>(setting("ZEPHYRANT_SAVE_SEEDS", 10));
    const int Steps = setting("ZEPHYRANT_SAVE_STEPS", 60);
    for (std::uint64_t seed = first; seed < first + seeds; ++seed) {
        Random random(seed * 7919);
        Model model;
        bool isPlaying = false;
        std::vector<std::string> steps;
        const auto check = [&] {
            SCOPED_TRACE(fmt::format("seed {}, after {}", seed, fmt::join(steps, ", ")));
            const Model::Progress& game = model.Newest.Game;
            ASSERT_EQ(SettingsService::CanContinue(), model.GivesGame());
            ASSERT_EQ(Store().Unreachable().empty(), !model.IsRunOutOfReach) << "told why nothing is saved";
            EXPECT_EQ(stored(), withDefaults(model.Chosen));
            isPlaying = false;
            if (SettingsService::CanContinue() && random.Chance(0.8f)) {
                ASSERT_TRUE(SettingsService::LoadGame());
                ASSERT_EQ(Hero().Gold(), *game);
                Game().IsTutorialCompleted = true;
                isPlaying = true;
            }
        };
        const auto restart = [&](const char* what, const std::function<void()>& damage) {
            steps.push_back(what);
            // A quit saves what is in memory, and flushes the settings.
            if (isPlaying)
                model.Flush(Hero().Gold());
            App().Quit();
            Stop();
            model.FlushSettings();
            damage();
            model.Start();
            Relaunch();
            model.Chosen = withDefaults(model.Chosen);
            check();
        };
        // A newest file set aside at a start is made again at the next save, which may not have come yet.
        const auto isNewestThere = [&] { return std::filesystem::exists(Options.ProfileFolder / "preferences.json"); };
        const auto damageProgress = [&](const std::function<void(Json&)>& change) {
            if (!model.Newest.Game || *model.Newest.Game == Model::Lost || !model.IsInReach(model.IsNewestLinked) ||
                !isNewestThere())
                return;
            RewriteFile(change);
            model.ProgressLost();
        };
        for (int step = 0; step < Steps && !testing::Test::HasFatalFailure(); ++step) {
            const int action = random.Range(0, 100);
            if (action < 25 && isPlaying) {
                steps.push_back("progress");
                Hero().AddGold(random.Range(1, 50));
                SettingsService::SaveGame();
                model.Flush(Hero().Gold());
            } else if (action < 35 && isPlaying) {
                steps.push_back("a save with no progress");
                SettingsService::SaveGame();
                model.Flush(Hero().Gold());
            } else if (action < 55) {
                auto [key, value] = randomSetting(random);
                steps.push_back("setting " + key);
                if (key == "Settings_Volume")
                    SettingsService::SetVolume(std::get<float>(value));
                else if (const int* number = std::get_if<int>(&value))
                    Store().SetInt(key, *number);
                else
                    Store().SetString(key, std::get<std::string>(value));
                model.Chosen[key] = value;
                if (random.Chance(0.3f)) {
                    Store().Flush();
                    model.FlushSettings();
                }
            } else if (action < 62) {
                steps.push_back("new game");
                SettingsService::ClearGame();
                model.Flush(std::nullopt);
                // As in the village, which the first save then holds.
                Game().IsTutorialCompleted = true;
                Game().GameMaps[0]->IsEnabled = true;
                isPlaying = true;
            } else if (action < 65) {
                restart("two games on one profile", [&] { PlayTwoGamesOnOneProfile(random, model); });
            } else if (action < 68) {
                restart("restart", [] {});
            } else if (action < 70) {
                if (LinkTheSavesIntoAShare(Options.ProfileFolder, model))
                    restart("the saves moved onto a share", [] {});
            } else if (action < 75) {
                if (MoveTheShare(Options.ProfileFolder, model))
                    steps.push_back(model.IsShareAway ? "the share away" : "the share back");
            } else {
                switch (random.Range(0, 5)) {
                case 0:
                    restart("the hero damaged", [&] { damageProgress(DamageHero); });
                    break;
                case 1:
                    restart("the hero removed", [&] { damageProgress([](Json& file) { file.erase("MyCharacter"); }); });
                    break;
                case 2:
                    // The link, when the file is one: the next save is made in the profile.
                    restart("the file removed", [&] {
                        std::filesystem::remove(Options.ProfileFolder / "preferences.json");
                        model.IsNewestLinked = false;
                        model.FileLost();
                    });
                    break;
                case 3:
                    restart("the file cut short", [&] {
                        const auto path = Options.ProfileFolder / "preferences.json";
                        if (!model.IsInReach(model.IsNewestLinked))
                            return;
                        WriteFileDurably(path, ReadFile(path).value_or("").substr(0, 20));
                        model.FileLost();
                    });
                    break;
                default:
                    restart("a stray value", [&] {
                        if (model.IsInReach(model.IsNewestLinked) && isNewestThere())
                            RewriteFile([](Json& file) { file["Stray"] = nullptr; });
                    });
                }
            }
        }
        // The next seed starts afresh.
        App().Quit();
        Stop();
        // The profile may be a link by now, and folders it was turned away from lie beside it.
        const std::filesystem::path profile = Options.ProfileFolder;
        for (const auto& entry : std::filesystem::directory_iterator(profile.parent_path()))
            if (entry.path().filename().string().starts_with(profile.filename().string()))
                std::filesystem::remove_all(entry.path());
        std::filesystem::create_directory(profile);
        Relaunch();
    }

    // A backup, and a newest save of other progress, each byte of whose records is then damaged in turn.
    Random random(7);
    Play();
    SettingsService::SaveGame();
    Hero().AddGold(10'777);
    SettingsService::SaveGame();
    const std::string file = File("preferences.json");
    for (const auto& [key, nested] :
         {std::pair{"QuestFarm1", ""}, std::pair{"MyCharacter", ""}, std::pair{"MyCharacter", "WeaponLeft"}})
        FlipABitOfEach(key, OwnBytes(file, key, nested), random);
}

// Two games on one profile, in random turns: each starts (continuing the saved game), plays and saves, begins a new
// game, finishes its opening, or quits. What a game's player is told at a save must be true of the disk then: that
// nothing is saved only while the file is left as it is, that another game's newer progress is kept only while the
// disk keeps it, and with nothing told, the game's own progress is on the disk. A game that began a new game and left
// in its opening scene saved no progress, which nothing then gives way to.
TEST_F(SavedProgressTest, WhatEachOfTwoGamesIsToldOfItsSavesIsTrueOfTheDisk) {
    struct Told {
        int NotSaved = 0;
        Subscriptions Watches;
    };
    const auto told = std::make_shared<Told>();
    // A step of this game or of the other: "start", "earn 5", "new", "opening done" or "quit". It answers how often the
    // player was told that the game's progress is not saved, the hero's gold (-1 for no game of its own yet), whether
    // its progress gave way to another's, and whether it holds the profile.
    const auto step = [this, told](const std::string& command) {
        told->NotSaved = 0;
        if (command == "start") {
            Relaunch();
            told->Watches += Store().FlushFailed.Subscribe([told = told.get()] { ++told->NotSaved; });
            told->Watches += SettingsService::NewerProgressKept().Subscribe([told = told.get()] { ++told->NotSaved; });
            Game().IsTutorialCompleted = SettingsService::CanContinue() && SettingsService::LoadGame();
        } else if (command == "new") {
            SettingsService::ClearGame();
        } else if (command == "opening done") {
            Game().IsTutorialCompleted = true;
            SettingsService::SaveGame();
        } else if (command.starts_with("earn")) {
            Hero().AddGold(std::stoi(command.substr(command.find(' '))));
            SettingsService::SaveGame();
        } else {
            App().Quit();
        }
        const std::string answer =
            fmt::format("{} {} {:d} {:d}", told->NotSaved, Game().IsTutorialCompleted() ? Hero().Gold() : -1,
                        SettingsService::HasGivenWay(), Service<ProfileLock>().IsHeld());
        if (command == "quit")
            told->Watches.Dispose(), Stop();
        return answer;
    };
    SecondProcess second([this] { Stop(); }, step);
    struct Player {
        bool Runs = false;
        bool InOpening = false;
        bool HasGame = false;
        /// It played, or began a new game, since its start.
        bool Made = false;
        /// Told since its start that its progress is not saved.
        bool WasTold = false;
    };
    int gaveWay = 0, tookOver = 0, tookOverANewGame = 0;
    // The last game to quit left a new game in its opening scene, and another runs.
    bool newGameLeft = false;
    for (std::uint64_t seed = 1; seed <= 30 && !HasFatalFailure(); ++seed) {
        SCOPED_TRACE(fmt::format("seed {}", seed));
        Random random(seed * 104'729);
        SaveTwice();
        App().Quit();
        Stop();
        std::array<Player, 2> games;
        std::array<int, 2> heldBefore{};
        // Some runs begin so: the first game starts a new game while the second waits, and leaves in its opening; or
        // the second, waiting, starts a new game while the first saves newer progress and leaves.
        const std::vector<std::vector<std::pair<int, std::string>>> openings{
            {{0, "start"}, {1, "start"}, {0, "new"}, {0, "quit"}},
            {{0, "start"}, {1, "start"}, {1, "new"}, {0, "earn 5"}, {0, "quit"}, {1, "opening done"}},
            {}};
        const auto& opening = openings[seed % openings.size()];
        for (std::size_t turn = 0; turn < 20 && !HasFatalFailure(); ++turn) {
            const int index = turn < opening.size() ? opening[turn].first : random.Range(0, 2);
            Player& one = games[static_cast<std::size_t>(index)];
            std::string command = turn < opening.size() ? opening[turn].second : "start";
            if (one.Runs && turn >= opening.size()) {
                const float roll = random.Range(0, 100) / 100.0f;
                command = one.InOpening  ? (roll < 0.3f ? "opening done" : "quit")
                          : !one.HasGame ? (roll < 0.7f ? "new" : "quit")
                          : roll < 0.5f  ? fmt::format("earn {}", random.Range(1, 60))
                          : roll < 0.75f ? "new"
                                         : "quit";
            }
            SCOPED_TRACE(fmt::format("game {}: {}", index, command));
            const std::string fileBefore = File("preferences.json");
            const int goldBefore = GoldOnDisk();
            const std::string answer = index == 0 ? step(command) : second.Run(command);
            int notSaved = 0, gold = 0, givenWay = 0, holds = 0;
            std::istringstream(answer) >> notSaved >> gold >> givenWay >> holds;
            if (command == "start") {
                one = {.Runs = true, .HasGame = gold >= 0};
                heldBefore[static_cast<std::size_t>(index)] = holds;
                continue;
            }
            const bool leavesANewGame = command == "quit" && one.InOpening;
            one.InOpening = command == "new";
            one.HasGame = gold >= 0;
            one.Made |= command != "quit";
            one.WasTold |= notSaved > 0;
            if (!heldBefore[static_cast<std::size_t>(index)] && holds) {
                ++tookOver;
                tookOverANewGame += std::exchange(newGameLeft, false) && one.HasGame;
            }
            heldBefore[static_cast<std::size_t>(index)] = holds;
            if (!holds) {
                EXPECT_EQ(File("preferences.json"), fileBefore) << "it does not hold the profile";
                EXPECT_TRUE(notSaved > 0 || !one.Made || !one.HasGame) << "nothing saved, and nothing told";
            } else if (givenWay) {
                ++gaveWay;
                // In the opening scene of a new game, nothing is saved in any case.
                EXPECT_TRUE(notSaved > 0 || !one.HasGame) << "told at every save";
                EXPECT_EQ(GoldOnDisk(), goldBefore) << "said to keep the newer progress";
                EXPECT_GE(GoldOnDisk(), 0) << "said to keep newer progress, of which the disk holds none";
            } else if (one.HasGame) {
                EXPECT_EQ(GoldOnDisk(), gold) << "told " << notSaved << " times that it is not saved";
                EXPECT_EQ(notSaved, 0) << "told that it is not saved, yet it is";
            }
            if (command == "quit") {
                newGameLeft = leavesANewGame && games[static_cast<std::size_t>(1 - index)].Runs;
                EXPECT_TRUE(!one.Made || !one.HasGame || GoldOnDisk() == gold || one.WasTold) << "lost, and never told";
                one = {};
            }
        }
        for (int index : {0, 1})
            if (games[static_cast<std::size_t>(index)].Runs && !HasFatalFailure())
                index == 0 ? step("quit") : second.Run("quit");
        for (const auto& entry : std::filesystem::directory_iterator(Options.ProfileFolder))
            std::filesystem::remove_all(entry.path());
        Relaunch();
    }
    // The runs reach the states that the rule is about.
    EXPECT_GT(gaveWay, 0);
    EXPECT_GT(tookOver, 0);
    EXPECT_GT(tookOverANewGame, 0);
}

} // namespace zephyrant
