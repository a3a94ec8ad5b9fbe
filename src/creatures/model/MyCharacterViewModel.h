#pragma once

#include "creatures/model/AbstractCreatureViewModel.h"
#include "items/model/GameResources.h"
#include "items/model/ItemCommands.h"
#include "platform/base/Clock.h"

namespace zephyrant {

/// The hero: one record for the whole run, reset and loaded in place.
class MyCharacterViewModel : public AbstractCreatureViewModel {
public:
    /// Its name in the container and its key in the preferences.
    static constexpr const char* Id = "MyCharacter";
    static constexpr int MaxCombo = 5;

    static MyCharacterViewModel& Instance();

    MyCharacterViewModel();

    // All three are totals.
    ObservableProperty<int> Experience;
    ObservableProperty<int> ExperienceToNextLevel;
    ObservableProperty<int> ExperienceToPreviousLevel;
    ObservableProperty<int> BackpackLength;
    ObservableProperty<std::shared_ptr<zephyrant::GameResources>> GameResources;
    ObservableProperty<bool> HasDoubleJump;
    ObservableProperty<int> Combo;

    /// One entry for each slot; an empty slot is null.
    ObservableList<ItemPtr> Backpack;
    ObservableList<AbilityPtr> PassiveAbilities;

    CommandSignal<AddExperienceCommand> AddExperience{*this};
    CommandSignal<AddLevelCommand> AddLevel{*this};
    CommandSignal<PickupItemCommand> PickupItem{*this};
    CommandSignal<PickupResourceCommand> PickupResource{*this};
    CommandSignal<ShowNotificationCommand> ShowNotification{*this};
    CommandSignal<ThrowItemCommand> ThrowItem{*this};
    CommandSignal<PlayInfoCommand> PlayInfo{*this};

    using BaseRecord = AbstractCreatureViewModel;
    /// The hero's stored form is SavedHero's, not this table's.
    static void Describe(auto& type) {
        using Hero = MyCharacterViewModel;
        type.Transient("Experience", &Hero::Experience);
        type.Transient("ExperienceToNextLevel", &Hero::ExperienceToNextLevel);
        type.Transient("ExperienceToPreviousLevel", &Hero::ExperienceToPreviousLevel);
        type.Transient("BackpackLength", &Hero::BackpackLength);
        type.Transient("GameResources", &Hero::GameResources);
        type.Transient("HasDoubleJump", &Hero::HasDoubleJump);
        type.Transient("Combo", &Hero::Combo);
        type.Transient("Backpack", &Hero::Backpack);
        type.Transient("PassiveAbilities", &Hero::PassiveAbilities);
        type.Command("AddExperience", &Hero::AddExperience);
        type.Command("AddLevel", &Hero::AddLevel);
        type.Command("PickupItem", &Hero::PickupItem);
        type.Command("PickupResource", &Hero::PickupResource);
        type.Command("ShowNotification", &Hero::ShowNotification);
        type.Command("ThrowItem", &Hero::ThrowItem);
        type.Command("PlayInfo", &Hero::PlayInfo);
    }

    /// When the held attack button last made an attack.
    Clock::WallTimePoint LastAttack;
    /// Turns the combo into attack speed; always among the modifiers.
    const PropertiesModifierPtr ComboModifier;

    int Gold() const { return GameResources()->Gold(); }
    /// Executes `PickupResource` with that much gold; a negative amount pays.
    void AddGold(int amount);

    const AttackDescriptorPtr& DefaultAttackDescriptor() const;
    WeaponAnimationType GetWeaponAnimationType() const;
    /// Only with a shield.
    bool CanBlock() const override;

    /// The saved hero; see SavedHero.
    void Write(SerializerStream& stream) const override;
    void Read(const SerializerStream& stream) override;
};

} // namespace zephyrant
