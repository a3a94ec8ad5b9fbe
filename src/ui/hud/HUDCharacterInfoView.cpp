/*
 * Keeps the hero's level, score text and three bars in step with the view model. OnCreate looks
 * the parts up and keeps handles to them; Bind then ties each property to the method that redraws
 * its widget. The bar methods take no argument and read the model again, since each bar depends on
 * more than one property and a change of any of them must redraw it.
 */
#include "ui/hud/HUDCharacterInfoView.h"

#include "platform/scene/TypeBuilder.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace zephyrant {

ZEPHYRANT_COMPONENT(HUDCharacterInfoView);

void HUDCharacterInfoView::OnCreate() {
    if (const SceneObject* level = FindPart("Level"))
        level_ = level->GetComponent<Text>();
    if (const SceneObject* score = FindPart("ScoreText"))
        scoreText_ = score->GetComponentInChildren<Text>();
    healthBar_ = FindBar("HealthBar");
    energyBar_ = FindBar("EnergyBar");
    experienceBar_ = FindBar("ExperienceBar");
}

void HUDCharacterInfoView::Bind() {
    const MyCharacterViewModel& hero = Model();
    BindProperty("Health", hero.Health, &HUDCharacterInfoView::RecalcHealth);
    BindProperty("Energy", hero.Energy, &HUDCharacterInfoView::RecalcEnergy);
    BindProperty("Experience", hero.Experience, &HUDCharacterInfoView::RecalcExperience);
    BindProperty("ExperienceToNextLevel", hero.ExperienceToNextLevel, &HUDCharacterInfoView::RecalcExperience);
    BindProperty("ExperienceToPreviousLevel", hero.ExperienceToPreviousLevel, &HUDCharacterInfoView::RecalcExperience);
    BindProperty("Level", hero.Level, &HUDCharacterInfoView::LevelChanged);
    BindProperty("MaxHealth", hero.Stats().MaxHealth, &HUDCharacterInfoView::RecalcHealth);
    BindProperty("MaxEnergy", hero.Stats().MaxEnergy, &HUDCharacterInfoView::RecalcEnergy);
}

void HUDCharacterInfoView::RecalcHealth() {
    FillBar(healthBar_, Model().Health(), Model().Stats().MaxHealth());
}

void HUDCharacterInfoView::RecalcEnergy() {
    FillBar(energyBar_, Model().Energy(), Model().Stats().MaxEnergy());
}

void HUDCharacterInfoView::RecalcExperience() {
    const MyCharacterViewModel& hero = Model();
    if (scoreText_)
        scoreText_->Value = std::to_string(hero.Experience());
    // The bar shows progress within the current level only, so the level's start is taken off both
    // numbers. With 250 points, a level that began at 200 and the next at 400, it gets 50 of 200,
    // a quarter.
    const int levelStart = hero.ExperienceToPreviousLevel();
    FillBar(experienceBar_, hero.Experience() - levelStart, hero.ExperienceToNextLevel() - levelStart);
}

void HUDCharacterInfoView::LevelChanged(int level) {
    if (level_)
        level_->Value = std::to_string(level);
}

} // namespace zephyrant
