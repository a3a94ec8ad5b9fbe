#pragma once

#include "ui/hud/HeroPanel.h"

namespace zephyrant {

class Text;

/// The name and health of the creature that the hero hit last, in the parts named "EnemyName" and "EnemyHealth".
class LastTargetView : public HeroPanel {
public:
    void OnCreate() override;
    void OnDisable() override;

protected:
    void Bind() override;

private:
    void LastTargetChanged(const CreaturePtr& target);
    void Show(const CreaturePtr& target);
    void ShowHealth(int health);
    /// Stops following the target, so that the next hit on it counts as new.
    void Forget();
    void Clear();

    Handle<Image> enemyHealth_;
    Handle<SceneObject> enemyTransform_;
    Handle<Text> enemyName_;
    std::weak_ptr<AbstractCreatureViewModel> target_;
    Subscriptions targetBindings_;
};

} // namespace zephyrant
