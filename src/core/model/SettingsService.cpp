#include "core/model/SettingsService.h"

#include "abilities/model/CreatureAbilityController.h"
#include "core/model/ZEFGameController.h"
#include "creatures/model/MyCharacterController.h"
#include "creatures/model/SavedHero.h"
#include "kits/mvvm/Container.h"
#include "kits/mvvm/SerializerStream.h"
#include "platform/audio/Audio.h"
#include "platform/device/Preferences.h"
#include "platform/scene/TypeBuilder.h"
#include "quests/model/QuestController.h"

namespace zephyrant {

ZEPHYRANT_COMPONENT(SettingsService);

namespace {

constexpr std::string_view HeroKey = MyCharacterViewModel::Id;
constexpr std::string_view VolumeKey = "Settings_Volume";

/// What a run knows of the stored progress.
struct SavedGameState {
    /// Whether the records in memory may be written over a saved game: they were read from it, or started afresh by
    /// a new game, or there was no saved game to write over. A hero made for a scene that the run started in is not.
    bool OwnsSave = false;
    bool HasWarnedOfStrangers = false;
    /// Since the start, the progress is the backup's, because the newest save could not be read.
    bool IsOlderSave = false;
    /// The progress of the file as it was loaded, and as it reads: what SaveGame would write just after the load.
    /// Stored in another form (a member moved, a number given as text), both are the same progress.
    struct ProgressRead {
        Preferences::Values Stored;
        Preferences::Values AsRead;
    };
    std::optional<ProgressRead> Loaded;
    /// Another game saved newer progress while this run could not save, and this run's records gave way to it.
    bool IsSuperseded = false;
    Event<> NewerProgressKept;
};

SavedGameState& State() {
    return Service<SavedGameState>();
}

std::string TextOf(const ViewModel& record) {
    SerializerStream stream;
    record.Write(stream);
    return stream.Text();
}

/// What SaveGame stores: the hero, each quest that has started, and a 1 for each unlocked location and owned ability.
/// It deletes nothing, so the keys of the others keep what they hold.
Preferences::Values RecordsOf(const ZEFGameViewModel& game) {
    Preferences::Values records{{std::string(HeroKey), TextOf(*game.Player())}};
    for (const QuestPtr& quest : game.Quests)
        if (quest->IsAvailable() || quest->Finished() || quest->Active())
            records[quest->Identifier] = TextOf(*quest);
    for (const auto& location : game.GameMaps)
        if (location->IsEnabled())
            records[location->Name()] = 1;
    for (const AbilityPtr& ability : CreatureAbilityController::AbilitiesCache())
        if (ability->IsPurchased())
            records[ability->Descriptor().Name] = 1;
    return records;
}

/// The text under a key, "0" when it holds a number, which is then refused like any other damage.
std::string TextAt(const Preferences::Values& values, std::string_view key) {
    const auto found = values.find(key);
    if (found == values.end())
        return {};
    const std::string* text = std::get_if<std::string>(&found->second);
    return text ? *text : "0";
}

/// The stored records, read and checked but not yet applied.
struct SavedRecords {
    SavedHero Hero;
    std::vector<std::pair<QuestPtr, SerializerStream>> Quests;
};

using Records = SerializerStream::Records;

/// Throws SerializationError, naming the key. Read with Records::Shared, a nested record that the container holds (a
/// quest item) takes the stored values, also when a later record is refused.
SavedRecords ReadRecords(const ZEFGameViewModel& game, const Preferences::Values& values, Records nested) {
    std::string_view key = HeroKey;
    try {
        SavedRecords records{SavedHero(SerializerStream::FromText(TextAt(values, key), nested))};
        for (const QuestPtr& quest : game.Quests) {
            key = quest->Identifier;
            if (const std::string text = TextAt(values, key); !text.empty())
                quest->Validate(records.Quests.emplace_back(quest, SerializerStream::FromText(text, nested)).second);
        }
        return records;
    } catch (const SerializationError& error) {
        throw SerializationError(fmt::format("{}: {}", key, error.what()));
    }
}

/// Changes nothing that lives.
bool CanBeRead(const ZEFGameViewModel& game, const Preferences::Values& values) {
    try {
        ReadRecords(game, values, Records::Apart);
        return true;
    } catch (const SerializationError&) {
        return false;
    }
}

/// The values that make up the progress: those under the keys that SaveGame writes and ClearGame deletes. The
/// settings (the volume, the music, the controls, the language, the consent, the rating) are not part of it.
Preferences::Values ProgressOf(const ZEFGameViewModel& game, const Preferences::Values& values) {
    Preferences::Values progress;
    const auto take = [&](std::string_view key) {
        if (const auto found = values.find(key); found != values.end())
            progress.insert(*found);
    };
    take(HeroKey);
    for (const QuestPtr& quest : game.Quests)
        take(quest->Identifier);
    for (const auto& location : game.GameMaps)
        take(location->Name());
    for (const AbilityPtr& ability : CreatureAbilityController::AbilitiesCache())
        take(ability->Descriptor().Name);
    return progress;
}

/// A stored record's text without the values of its "Identifier" members. A nested record is given a new one in
/// every run, since reading copies the stored values into the record that exists; that is no progress.
std::string WithoutIdentifiers(std::string_view text) {
    constexpr std::string_view Member = R"("Identifier":")";
    std::string kept;
    for (std::size_t at = text.find(Member); at != std::string_view::npos; at = text.find(Member)) {
        kept.append(text.substr(0, at + Member.size()));
        std::size_t end = at + Member.size();
        while (end < text.size() && text[end] != '"')
            end += text[end] == '\\' ? 2 : 1;
        text.remove_prefix(std::min(end, text.size()));
    }
    return kept.append(text);
}

/// The progress as far as a player can tell it apart.
Preferences::Values ComparableProgressOf(const ZEFGameViewModel& game, const Preferences::Values& values) {
    Preferences::Values progress = ProgressOf(game, values);
    for (auto& entry : progress)
        if (const std::string* text = std::get_if<std::string>(&entry.second))
            entry.second = WithoutIdentifiers(*text);
    return progress;
}

/// The file that a flush replaces becomes the backup only when it holds other progress that can be read: so the
/// backup is always the last readable save before the newest, and a damaged save never takes its place.
Preferences::Backup BackupFor(const ZEFGameViewModel& game, const Preferences& preferences) {
    Preferences::Values stored = ComparableProgressOf(game, preferences.Stored());
    // Writing back what was read is no progress, in whatever form the file held it.
    if (const auto& loaded = State().Loaded; loaded && loaded->Stored == stored)
        stored = loaded->AsRead;
    const bool keepsOld =
        ComparableProgressOf(game, preferences.All()) != stored && CanBeRead(game, preferences.Stored());
    return keepsOld ? Preferences::Backup::KeepsOld : Preferences::Backup::Stays;
}

/// Flushes the progress just stored or deleted.
void FlushProgress(const ZEFGameViewModel& game) {
    Preferences& preferences = Service<Preferences>();
    preferences.Flush(BackupFor(game, preferences));
}

/// Sets each of these values in the store, as the kind that it is.
void Store(Preferences& preferences, const Preferences::Values& values) {
    for (const auto& [key, value] : values)
        std::visit(
            [&, &key = key](const auto& plain) {
                using Kind = std::decay_t<decltype(plain)>;
                if constexpr (std::is_same_v<Kind, int>)
                    preferences.SetInt(key, plain);
                else if constexpr (std::is_same_v<Kind, float>)
                    preferences.SetFloat(key, plain);
                else
                    preferences.SetString(key, plain);
            },
            value);
}

/// Puts these values in place of all the progress in the store.
void ReplaceProgress(const ZEFGameViewModel& game, Preferences& preferences, const Preferences::Values& progress) {
    for (const auto& entry : ProgressOf(game, preferences.All()))
        if (!progress.contains(entry.first))
            preferences.DeleteKey(entry.first);
    Store(preferences, progress);
}

/// This run has taken the profile over after another game saved. Progress is not merged: when the other game saved
/// progress since this run read the file, that newer progress is kept whole, this run's records no longer own the
/// save, and a player who was playing is told; otherwise this run's progress is written as it would have been. So it
/// is too when the other game saved no progress at all (it began a new game and left before its first save): there
/// is nothing to keep then, and this run's own game is saved.
void TakeInWhatWasSavedElsewhere(const Preferences::Values& read, const Preferences::Values& ours,
                                 Preferences::Backup& backup) {
    const auto& game = ZEFGameViewModel::Instance();
    Preferences& preferences = Service<Preferences>();
    SavedGameState& state = State();
    const Preferences::Values onDisk = ComparableProgressOf(game, preferences.Stored());
    const Preferences::Values wasRead = ComparableProgressOf(game, read);
    if (onDisk.empty() && state.OwnsSave)
        ReplaceProgress(game, preferences, ProgressOf(game, ours));
    // The other game may have written back what it read in the game's own form, which is no progress either.
    if (onDisk == wasRead || (state.Loaded && state.Loaded->Stored == wasRead && state.Loaded->AsRead == onDisk) ||
        (onDisk.empty() && state.OwnsSave)) {
        backup = BackupFor(game, preferences);
        return;
    }
    ReplaceProgress(game, preferences, ProgressOf(game, preferences.Stored()));
    state.IsOlderSave = false;
    state.Loaded.reset();
    if (!std::exchange(state.OwnsSave, false))
        return;
    Log::Warning("Another game has saved newer progress, which is kept; this game's progress is not saved");
    state.IsSuperseded = true;
    state.NewerProgressKept.Raise();
}

/// The living records as on a fresh install.
void ResetRecords(ZEFGameViewModel& game) {
    for (const QuestPtr& quest : game.Quests)
        QuestController::ResetQuest(*quest);
    for (const auto& location : game.GameMaps)
        location->IsEnabled = false;
    for (const AbilityPtr& ability : CreatureAbilityController::AbilitiesCache())
        CreatureAbilityController::ResetAbility(*ability);
    MyCharacterController::ResetCharacter(*game.Player());
    // Only now, or a quest that opens with a collection would count the old backpack.
    ZEFGameController::ResetQuestAvailability(game);
}

/// Just after a load of what the file holds: the progress as it was stored, and as it reads.
void RememberWhatWasRead(const ZEFGameViewModel& game) {
    // What was loaded: the backup's, when the newest file gave nothing.
    const Preferences& preferences = Service<Preferences>();
    if (ProgressOf(game, preferences.All()) != ProgressOf(game, preferences.Seen()))
        return;
    Preferences::Values asRead = RecordsOf(game);
    asRead.merge(ProgressOf(game, preferences.Seen()));
    State().Loaded = {ComparableProgressOf(game, preferences.Seen()), ComparableProgressOf(game, asRead)};
}

} // namespace

void SettingsService::SaveGame() {
    const auto game = Service<Container>().Resolve<ZEFGameViewModel>(ZEFGameViewModel::Id);
    if (!game || !game->IsTutorialCompleted())
        return;
    SavedGameState& state = State();
    if (!state.OwnsSave && HasSavedGame()) {
        if (state.IsSuperseded)
            state.NewerProgressKept.Raise();
        else if (!std::exchange(state.HasWarnedOfStrangers, true))
            Log::Warning("This hero was neither continued nor started by a new game, so the saved game is kept");
        return;
    }
    state.OwnsSave = true;
    state.IsOlderSave = false;
    Preferences& preferences = Service<Preferences>();
    Store(preferences, RecordsOf(*game));
    FlushProgress(*game);
}

bool SettingsService::LoadGame() {
    auto& game = ZEFGameViewModel::Instance();
    if (game.IsTutorialCompleted() && State().OwnsSave)
        return true;
    const Preferences& preferences = Service<Preferences>();
    std::optional<SavedRecords> records;
    try {
        // Checked apart first, so that a save that is refused changes no shared record either.
        ReadRecords(game, preferences.All(), Records::Apart);
        // This run's records gave way to newer progress, which is taken up whole: nothing that this run had stays.
        if (std::exchange(State().IsSuperseded, false))
            ResetRecords(game);
        records = ReadRecords(game, preferences.All(), Records::Shared);
    } catch (const SerializationError& error) {
        Log::Warning("The saved game cannot be loaded: {}", error.what());
        return false;
    }

    for (const auto& location : game.GameMaps)
        if (preferences.GetInt(location->Name()) != 0)
            location->IsEnabled = true;
    // Buying a passive a second time would double its effect.
    for (const AbilityPtr& ability : CreatureAbilityController::AbilitiesCache())
        if (preferences.GetInt(ability->Descriptor().Name) != 0 && !ability->IsPurchased())
            ability->IsPurchased = true;
    records->Hero.Restore(*game.Player());
    for (const auto& [quest, record] : records->Quests)
        quest->Read(record);
    State().OwnsSave = true;
    RememberWhatWasRead(game);
    return true;
}

void SettingsService::ContinueInFirstScene() {
    if (!HasSavedGame())
        return;
    if (LoadGame())
        // Only a game past the tutorial is ever saved.
        ZEFGameViewModel::Instance().IsTutorialCompleted = true;
    else
        Log::Warning("The saved game cannot be continued, and this run's hero will not be saved over it");
}

void SettingsService::ClearGame() {
    auto& game = ZEFGameViewModel::Instance();
    Preferences& preferences = Service<Preferences>();
    game.IsTutorialCompleted = false;
    ResetRecords(game);
    ReplaceProgress(game, preferences, {});
    // Whoever listens for the newer progress being kept goes on listening.
    SavedGameState& state = State();
    state = {.OwnsSave = true, .NewerProgressKept = std::move(state.NewerProgressKept)};
    FlushProgress(game);
}

bool SettingsService::HasGivenWay() {
    return State().IsSuperseded;
}

bool SettingsService::IsOlderSave() {
    return State().IsOlderSave;
}

void SettingsService::TakeUpOlderSaveIfNeeded() {
    const auto& game = ZEFGameViewModel::Instance();
    Preferences& preferences = Service<Preferences>();
    if (preferences.IsFromBackup()) {
        // The newest file was missing or damaged, so the store holds the backup already.
        State().IsOlderSave = CanContinue();
        return;
    }
    // No progress at all is a fresh start or a new game, and what the backup holds is then over.
    Preferences::Values values = preferences.All();
    const Preferences::Values progress = ProgressOf(game, values);
    if (progress.empty() || CanContinue())
        return;
    auto backup = preferences.ReadBackup();
    if (!backup || !backup->contains(HeroKey) || !CanBeRead(game, *backup))
        return;
    Log::Warning("The newest save cannot be read, so the one before it is offered: {}",
                 HasSavedGame() ? "its records are damaged" : "it has no hero");
    // Only the progress: every setting stays the newest one.
    for (const auto& entry : progress)
        values.erase(entry.first);
    values.merge(ProgressOf(game, *backup));
    preferences.SetAsideFor(std::move(values));
    State().IsOlderSave = true;
}

bool SettingsService::CanContinue() {
    const auto& game = ZEFGameViewModel::Instance();
    if (game.IsTutorialCompleted() && State().OwnsSave)
        return true;
    return HasSavedGame() && CanBeRead(game, Service<Preferences>().All());
}

bool SettingsService::HasSavedGame() {
    return Service<Preferences>().HasKey(HeroKey);
}

float SettingsService::Volume() {
    return Service<Preferences>().GetFloat(VolumeKey, 1);
}

void SettingsService::SetVolume(float volume) {
    Service<Audio>().SetListenerVolume(volume);
    Service<Preferences>().SetFloat(VolumeKey, volume);
}

Event<>& SettingsService::NewerProgressKept() {
    return State().NewerProgressKept;
}

void SettingsService::Setup() {
    TakeUpOlderSaveIfNeeded();
    Keep(Service<Preferences>().ChangedElsewhere.Subscribe(
        [](const Preferences::Values& read, const Preferences::Values& ours, Preferences::Backup& backup) {
            TakeInWhatWasSavedElsewhere(read, ours, backup);
        }));
}

void SettingsService::KernelLoaded() {
    KernelService::KernelLoaded();
    SetVolume(Volume());
}

void SettingsService::OnQuit() {
    SaveGame();
}

} // namespace zephyrant
