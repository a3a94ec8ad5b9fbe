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

void Store(std::string_view key, const ViewModel& record) {
    SerializerStream stream;
    record.Write(stream);
    Service<Preferences>().SetString(key, stream.Text());
}

/// The stored records, read and checked but not yet applied.
struct SavedRecords {
    SavedHero Hero;
    std::vector<std::pair<QuestPtr, SerializerStream>> Quests;
};

std::optional<SavedRecords> ReadRecords(const ZEFGameViewModel& game) {
    const Preferences& preferences = Service<Preferences>();
    std::string_view key = HeroKey;
    try {
        SavedRecords records{SavedHero(SerializerStream::FromText(preferences.GetString(key)))};
        for (const QuestPtr& quest : game.Quests) {
            key = quest->Identifier;
            // The fallback shows through when the key holds a number, which is then refused like any other damage.
            const std::string text = preferences.GetString(key, preferences.HasKey(key) ? "0" : "");
            if (!text.empty())
                quest->Validate(records.Quests.emplace_back(quest, SerializerStream::FromText(text)).second);
        }
        return records;
    } catch (const SerializationError& error) {
        Log::Warning("The saved game cannot be loaded: {}: {}", key, error.what());
        return std::nullopt;
    }
}

} // namespace

void SettingsService::SaveGame() {
    const auto game = Service<Container>().Resolve<ZEFGameViewModel>(ZEFGameViewModel::Id);
    if (!game || !game->IsTutorialCompleted())
        return;
    Preferences& preferences = Service<Preferences>();
    Store(HeroKey, *game->Player());
    for (const QuestPtr& quest : game->Quests)
        if (quest->IsAvailable() || quest->Finished() || quest->Active())
            Store(quest->Identifier, *quest);
    for (const auto& location : game->GameMaps)
        if (location->IsEnabled())
            preferences.SetInt(location->Name(), 1);
    for (const AbilityPtr& ability : CreatureAbilityController::AbilitiesCache())
        if (ability->IsPurchased())
            preferences.SetInt(ability->Descriptor().Name, 1);
    preferences.Flush();
}

bool SettingsService::LoadGame() {
    auto& game = ZEFGameViewModel::Instance();
    if (game.IsTutorialCompleted())
        return true;
    const auto records = ReadRecords(game);
    if (!records)
        return false;

    const Preferences& preferences = Service<Preferences>();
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
    return true;
}

void SettingsService::ClearGame() {
    auto& game = ZEFGameViewModel::Instance();
    Preferences& preferences = Service<Preferences>();
    game.IsTutorialCompleted = false;
    for (const QuestPtr& quest : game.Quests) {
        QuestController::ResetQuest(*quest);
        preferences.DeleteKey(quest->Identifier);
    }
    for (const auto& location : game.GameMaps) {
        location->IsEnabled = false;
        preferences.DeleteKey(location->Name());
    }
    for (const AbilityPtr& ability : CreatureAbilityController::AbilitiesCache()) {
        CreatureAbilityController::ResetAbility(*ability);
        preferences.DeleteKey(ability->Descriptor().Name);
    }
    MyCharacterController::ResetCharacter(*game.Player());
    // Only now, or a quest that opens with a collection would count the old backpack.
    ZEFGameController::ResetQuestAvailability(game);
    preferences.DeleteKey(HeroKey);
    preferences.Flush();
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

void SettingsService::KernelLoaded() {
    KernelService::KernelLoaded();
    SetVolume(Volume());
}

void SettingsService::OnQuit() {
    SaveGame();
}

} // namespace zephyrant
