#pragma once

#include "creatures/model/MyCharacterViewModel.h"
#include "kits/mvvm/View.h"
#include "platform/scene/Template.h"

namespace zephyrant {

class AbilityStrategies;
class Animator;
class AudioClip;
class HeroLook;
class PlatformerCharacter;
class SoundPlayer;
class StatusTexts;
struct Color;

/// The hero in a scene: turns the player's input into commands, and shows what becomes of them. Walking and jumping
/// belong to the PlatformerCharacter on the same object.
class CharacterView : public ViewOf<MyCharacterViewModel> {
public:
    /// The most recently created one; null once its scene is gone.
    static CharacterView* Instance();

    CharacterView();
    ~CharacterView() override;

    Handle<Animator> HeroAnimator;
    Handle<Animator> HealObject;
    /// Marks where hits are shown. While it is active they are not.
    Handle<SceneObject> DamageTaken;
    Handle<SceneObject> DeathObject;
    Handle<SceneObject> HeroSprites;
    Handle<SceneObject> LevelUpFireWork;
    Handle<SceneObject> HeadPoint;
    Template TextTemplate;
    /// What a thrown item lies on the ground as.
    Template LootTemplate;
    /// For the look and sound of losing health and surviving, of a block and of a parry.
    SceneEvent OnHurt, OnBlock, OnParry;

    static void Describe(auto& type) {
        View::Describe(type);
        type.Field("HeroAnimator", &CharacterView::HeroAnimator);
        type.Field("HealObject", &CharacterView::HealObject);
        type.Field("DamageTaken", &CharacterView::DamageTaken);
        type.Field("DeathObject", &CharacterView::DeathObject);
        type.Field("HeroSprites", &CharacterView::HeroSprites);
        type.Field("LevelUpFireWork", &CharacterView::LevelUpFireWork);
        type.Field("HeadPoint", &CharacterView::HeadPoint);
        type.Field("TextTemplate", &CharacterView::TextTemplate);
        type.Field("LootTemplate", &CharacterView::LootTemplate);
        type.Field("OnHurt", &CharacterView::OnHurt);
        type.Field("OnBlock", &CharacterView::OnBlock);
        type.Field("OnParry", &CharacterView::OnParry);
    }

    MyCharacterViewModel& MyCharacter() { return Model(); }
    void ExecuteAddDamage(const Damage& hit) { Model().AddDamage.Execute(hit); }
    void ExecutePickupItem(const ItemPtr& item) { Model().PickupItem.Execute(item); }
    void ExecuteShowNotification(const std::string& text) { Model().ShowNotification.Execute(text); }

    /// How many usable objects the hero stands at. The use marker shows while there is one.
    int UsableObjectIntersections() const { return usableObjectIntersections_; }
    void SetUsableObjectIntersections(int count);

    /// Floats a text over the hero's head, once the texts before it have had their turn.
    void SetStatus(std::string text, Color color);
    void PlaySound(const std::string& path);
    void PlaySoundClip(const AudioClip& clip);

    void OnCreate() override;
    void OnUpdate() override;
    void OnLateUpdate() override;

protected:
    std::string DefaultIdentifier() override { return MyCharacterViewModel::Id; }
    void Bind() override;
    void Unbind() override;

private:
    void BindReactions(MyCharacterViewModel& hero);
    void FollowFacing();
    void ReadButtons();
    void StopAttackUnlessHeld();

    void AttackExecuted(const AttackCommand& command);
    void AddDamageExecuted();
    void ChargeExecuted();
    void KnockbackExecuted(const KnockbackCommand& command);
    void ThrowItemExecuted(const ThrowItemCommand& command);
    void AddLevelExecuted();
    void HealthChanged(int health);
    void CreatureStateChanged(CreatureState state);

    void Die();
    void ReportDeath();
    void Revive();

    Handle<PlatformerCharacter> character_;
    Handle<SoundPlayer> soundPlayer_;
    Handle<SceneObject> useMarker_;
    Handle<Animator> infoMarker_;
    std::unique_ptr<HeroLook> look_;
    std::unique_ptr<AbilityStrategies> strategies_;
    std::unique_ptr<StatusTexts> statusTexts_;
    /// Runs from a death to the reload.
    Subscription revival_;
    int lastHealthChanged_ = 0;
    int usableObjectIntersections_ = 0;
};

} // namespace zephyrant
