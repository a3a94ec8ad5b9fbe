/*
 * Fills enemies from the catalogue and maintains the game's list of living ones. Setup loads the
 * rows into a cache that lookups then share. InitializeEnemyProperties stamps the matching row and
 * adds the enemy to the list; the subscription made in Initialize takes it out again on death.
 */
#include "creatures/model/EnemyController.h"

#include "core/model/Catalogue.h"
#include "core/model/ZEFGameViewModel.h"
#include "kits/mvvm/Container.h"
#include "platform/base/Application.h"

namespace zephyrant {

EnemyController& EnemyController::Instance() {
    return Service<Container>().Require<EnemyController>();
}

// Loads on the first call and returns a reference into the cache afterwards. If reading throws,
// the cache stays empty and the next call tries again.
const StringMap<EnemyDescriptor>& EnemyController::Descriptors() {
    if (!descriptorsCache_)
        descriptorsCache_ = ReadEnemyDescriptors(Catalogue::Load("EnemyDescriptors"));
    return *descriptorsCache_;
}

void EnemyController::Setup() {
    ControllerOf::Setup();
    // Now rather than at the first enemy, so that a damaged catalogue stops the start instead of each enemy's arrival.
    Descriptors();
}

void EnemyController::InitializeEnemyProperties(EnemyViewModel& enemy) {
    // An enemy with no name, or one the catalogue lacks, keeps its present numbers but is still
    // listed below.
    if (!enemy.Name().empty())
        if (const auto row = Descriptors().find(enemy.Name()); row != Descriptors().end())
            Stamp(enemy, row->second);
    ZEFGameViewModel::Instance().Enemies.Add(Share(enemy));
}

void EnemyController::Initialize(ViewModel& record) {
    // The base class sets the record up before this class adds its own subscription.
    ControllerOf::Initialize(record);
    auto& enemy = static_cast<EnemyViewModel&>(record);
    // Subscribed before any view, so the list's observers see the enemy leave while it is still dead.
    enemy.Keep(enemy.CreatureState.Subscribe([&enemy](CreatureState state) {
        // Returning to Alive does not list the enemy again; that takes another
        // InitializeEnemyProperties.
        if (state == CreatureState::Dead)
            ZEFGameViewModel::Instance().Enemies.Remove(Share(enemy));
    }));
}

void EnemyController::Stamp(EnemyViewModel& enemy, const EnemyDescriptor& row) {
    // The enemy must already have its CreatureProperties, as the pointer is not checked. Writing
    // here changes the base stats, not the effective ones.
    CreaturePropertiesViewModel& base = *enemy.CreatureProperties();
    base.AttackRate = row.AttackRate;
    base.Damage = row.Damage;
    base.Defence = row.Defence;
    base.MaxHealth = row.Health;
    enemy.Level = row.Level;
    enemy.HasMeleeAttack = row.HasMeleeAttack;
    enemy.HasRangeAttack = row.HasRangeAttack;
    enemy.DistanceOfSight = row.DistanceOfSight;
    enemy.DistanceOfRangeAttack = row.DistanceOfRangeAttack;
    enemy.DistanceOfMeleeAttack = row.DistanceOfMeleeAttack;
    enemy.ExperienceBonus = row.ExperienceBonus;
    enemy.IsFacingRight = row.IsFacingRight;
    base.MovingSpeed = row.MovingSpeed;
    // Runs after MaxHealth is assigned, so that the refill is not based on the previous value, and
    // before the enemy is announced as Alive.
    Refill(enemy);
    enemy.CreatureState = CreatureState::Alive;
}

} // namespace zephyrant
