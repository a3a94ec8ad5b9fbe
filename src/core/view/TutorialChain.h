#pragma once

#include "core/model/Pair.h"
#include "core/model/ScriptLocalization.h"
#include "items/model/AbstractItemViewModel.h"
#include "platform/scene/Component.h"
#include "platform/ui/Selectable.h"

namespace zephyrant {

class Button;

/// The fifteen steps that teach the game in "Wreckage". Each shows an instruction, highlights controls of the HUD and
/// waits for the player to do the thing. It runs in real time, so it goes on while a panel pauses the game.
///
/// It belongs to the root of the level that it teaches in, so that it ends with that scene: what it holds of the level
/// and its routines go with it, and the HUD, which stays, is given back its controls as they were and an empty line.
class TutorialChain : public Component {
public:
    /// Starts from the first step, in the level that has just arrived.
    void ShowTutorial();

protected:
    /// Takes every highlight and the hint off and stops the chain, also between two steps.
    void OnDestroy() override;

private:
    /// A control and the colours that it had before.
    using Highlight = Pair<Handle<Button>, ColorSet>;

    /// Below the HUD.
    using Paths = std::vector<std::string>;

    /// What a step asks of the player, looked at anew in every frame, so that its controls follow what the player holds
    /// and has open.
    struct Step {
        ScriptLocalization::Term Term;
        /// The controls to point out as things stand.
        std::function<Paths()> Controls;
        std::function<bool()> IsDone;
        /// What the step asks for is out of the player's reach, and the step is passed.
        std::function<bool()> IsOutOfReach = [] { return false; };
        /// Of the controls, those that show the "Notify" sprite.
        Paths Marked = {};
    };

    Routine Run();
    Routine TeachEquipping();
    Routine TeachAbilities();
    Routine TeachFighting();
    Routine TeachQuests();
    /// For a hero who comes back with a weapon in the backpack: leaves only the first quest, and the way out after it.
    Routine EndEarly();

    /// A whole step: Begin, then Finish. The caller keeps the step until the routine ends.
    Routine Teach(const Step& step);
    /// Waits out the gap between steps, then shows the instruction.
    Routine Begin(ScriptLocalization::Term term);
    /// Points out the step's controls until the player has done it or cannot, then takes them and the instruction
    /// away.
    Routine Finish(const Step& step);

    void SetTutorialProgress();
    /// Does nothing for a path that finds no button. A marked one shows the "Notify" sprite.
    void SetTuturialButtonEffect(std::string_view path, bool isMarked = false);
    void ResetTutorialButtonEffects();

    /// Of the current step.
    std::vector<Highlight> effects_;
    /// What `effects_` are the highlights of.
    Paths pointedOut_;
    int tutorialProgress_ = 0;
    /// Whether the line of the HUD shows a hint of this chain.
    bool isHintShown_ = false;
    Handle<Component> questTrigger_;
    Handle<Component> chest_;
    Handle<SceneObject> alienGuard_;
    /// The weapon from the chest, which the player learns to wear.
    ItemPtr loot_;
};

} // namespace zephyrant
