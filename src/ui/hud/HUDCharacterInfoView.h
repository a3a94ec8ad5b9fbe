#pragma once

#include "ui/hud/HeroPanel.h"

namespace zephyrant {

class Text;

/// The hero's level and bars, shown in the parts named "Level", "HealthBar", "EnergyBar", "ExperienceBar" and
/// "ScoreText". Any of them may be missing.
class HUDCharacterInfoView : public HeroPanel {
public:
    void OnCreate() override;

protected:
    void Bind() override;

private:
    void RecalcHealth();
    void RecalcEnergy();
    void RecalcExperience();
    void LevelChanged(int level);

    Handle<Text> level_, scoreText_;
    Handle<Image> healthBar_, energyBar_, experienceBar_;
};

} // namespace zephyrant
