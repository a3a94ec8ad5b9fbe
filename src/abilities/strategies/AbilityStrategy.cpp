/*
 * Gives the strategies their common course: the creature is cast to the hero, Perform does the
 * work, and OnUsed follows. The subclasses differ in what Perform sends to the hero: an attack, an
 * attack with another look, or a modifier. Attack descriptors and modifiers are made once and
 * shared by all uses of a strategy.
 */
#include "abilities/strategies/AbilityStrategy.h"

#include "kits/reactive/Timers.h"

namespace zephyrant {

namespace {

/// The share of an attack's duration in which the weapon is swung.
constexpr float SwingShare = 0.7f;

} // namespace

// When the cast or Perform throws, OnUsed is not raised.
void AbilityStrategy::ExecuteAbility(AbstractCreatureViewModel& creature, CreatureAbilityViewModel&) {
    Perform(AsHero(creature));
    OnUsed.Raise();
}

MyCharacterViewModel& AbilityStrategy::AsHero(AbstractCreatureViewModel& creature) {
    return dynamic_cast<MyCharacterViewModel&>(creature);
}

std::shared_ptr<AttackDescriptor> AbilityStrategy::MakeAttack(AttackDescriptor descriptor) {
    return std::make_shared<AttackDescriptor>(std::move(descriptor));
}

PropertiesModifierPtr AbilityStrategy::MakeModifier(PropertiesModifier modifier) {
    return std::make_shared<PropertiesModifier>(std::move(modifier));
}

ViewModifierPtr AbilityStrategy::MakeWeaponLook(std::string sprite, float duration) {
    return std::make_shared<ViewModifier>(ViewModifier{
        .Name = "WeaponLeftSprite", .Atlas = "AtlasAbilities", .Duration = duration, .Sprite = std::move(sprite)});
}

// The descriptor stays with the strategy, so that a subclass can still change its fire point
// before an attack.
AttackStrategy::AttackStrategy(AttackDescriptor descriptor, std::string sound)
    : descriptor_(MakeAttack(std::move(descriptor))), sound_(std::move(sound)) {}

void AttackStrategy::Perform(MyCharacterViewModel& hero) {
    hero.Attack.Execute(descriptor_);
    if (!sound_.empty())
        hero.PlaySound.Execute(sound_);
}

// The point must be set first, because the attack reads the shared descriptor.
void LaunchStrategy::Perform(MyCharacterViewModel& hero) {
    SetFirePoint(StartPoint);
    AttackStrategy::Perform(hero);
}

TransformedBlowStrategy::TransformedBlowStrategy(AttackDescriptor descriptor, std::string sound, std::string sprite)
    : AttackStrategy(std::move(descriptor), std::move(sound)), viewModifier_(MakeWeaponLook(std::move(sprite))) {}

// The look ends by the timer, as it is made with a duration of 0. For an attack of 0.5 seconds it
// is removed after 0.35. The timer holds its own pointer to the look, and removes the very object
// that was added. It is detached because nothing here keeps its subscription.
void TransformedBlowStrategy::Perform(MyCharacterViewModel& hero) {
    AttackStrategy::Perform(hero);
    hero.ViewModifiers.Add(viewModifier_);
    Timers::After(hero.AttackDuration() * SwingShare, [&hero, look = viewModifier_] {
        hero.ViewModifiers.Remove(look);
    }).Detach();
}

// Adding 1 lifts a chance that is not negative to at least 1, whatever it was before.
GuardStrategy::GuardStrategy(std::string chance, std::string info, std::string sound)
    : modifier_(MakeModifier({.Name = std::move(chance),
                              .Value = 1,
                              .PropertiesModifierType = PropertiesModifierType::Add,
                              .DeletionType = PropertiesModifierDeletionType::OnDamage})),
      info_(std::move(info)), sound_(std::move(sound)) {}

void GuardStrategy::Perform(MyCharacterViewModel& hero) {
    hero.PropertiesModifiers.Add(modifier_);
    hero.PlayInfo.Execute(info_);
    hero.PlaySound.Execute(sound_);
}

} // namespace zephyrant
