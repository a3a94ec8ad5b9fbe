/*
 * Follows one creature at a time and shows its name and health. A new target goes through Show,
 * which drops the former target's subscriptions, fills the widgets and subscribes to the new one's
 * health and state. The reference to the target is weak, so the view does not keep a creature
 * alive. Forget only stops the following, while Clear also hides the bar and empties the name.
 */
#include "ui/hud/LastTargetView.h"

#include "core/model/ScriptLocalization.h"
#include "creatures/model/EnemyViewModel.h"
#include "platform/scene/TypeBuilder.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace zephyrant {

ZEPHYRANT_COMPONENT(LastTargetView);

namespace {

constexpr float BossScale = 0.75f;
constexpr float OrdinaryScale = 0.5f;

} // namespace

void LastTargetView::OnCreate() {
    enemyHealth_ = FindBar("EnemyHealth");
    enemyTransform_ = FindPart("EnemyHealth");
    if (const SceneObject* name = FindPart("EnemyName"))
        enemyName_ = name->GetComponent<Text>();
    // Comes after the lookups, since FindPart passes over inactive objects and this hides the
    // bar's parent.
    Clear();
}

void LastTargetView::OnDisable() {
    Clear();
}

void LastTargetView::Bind() {
    BindProperty("LastTarget", Model().LastTarget, &LastTargetView::LastTargetChanged);
}

void LastTargetView::LastTargetChanged(const CreaturePtr& target) {
    if (!target)
        Clear();
    else if (target != target_.lock())
        Show(target);
}

void LastTargetView::Show(const CreaturePtr& target) {
    Forget();
    // Set before the subscriptions and the call below, because ShowHealth reads the maximum
    // through it.
    target_ = target;
    const auto* enemy = dynamic_cast<const EnemyViewModel*>(target.get());
    enemyHealth_->Object().Parent()->SetActive(true);
    enemyTransform_->SetLocalScale(Vec2(enemy && enemy->IsBoss() ? BossScale : OrdinaryScale));
    enemyName_->Value = target->Name().empty() ? "" : ScriptLocalization::Get("Enemies/" + target->Name());

    targetBindings_ += target->Health.Subscribe([this](int health) { ShowHealth(health); });
    // The first state different from the one at the hit ends the following, but leaves the name
    // and bar on show.
    targetBindings_ += target->CreatureState.Subscribe([this, first = target->CreatureState()](CreatureState state) {
        if (state != first)
            Forget();
    });
    // A blocked hit assigns no health, and would leave the bar as the target before had it.
    ShowHealth(target->Health());
}

void LastTargetView::ShowHealth(int health) {
    // A target that is gone or has no health left clears the view; FillBar would still draw a
    // sliver for 0.
    if (const CreaturePtr target = target_.lock(); target && health > 0)
        FillBar(enemyHealth_, health, target->Stats().MaxHealth());
    else
        Clear();
}

void LastTargetView::Forget() {
    target_.reset();
    targetBindings_.Dispose();
}

void LastTargetView::Clear() {
    Forget();
    enemyHealth_->Object().Parent()->SetActive(false);
    enemyName_->Value.clear();
}

} // namespace zephyrant
