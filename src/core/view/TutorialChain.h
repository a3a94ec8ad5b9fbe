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
class TutorialChain : public Component {
public:
    /// Starts from the first step, in the level that has just arrived.
    void ShowTutorial();
    /// Takes every highlight off and stops the chain, also between two steps.
    void ClearTutorial();

private:
    /// A control and the colours that it had before.
    using Highlight = Pair<Handle<Button>, ColorSet>;

    /// Paths below the HUD.
    struct Controls {
        const char* First = nullptr;
        const char* Second = nullptr;
        const char* Third = nullptr;
    };

    Routine Run();
    Routine TeachEquipping();
    Routine TeachAbilities();
    Routine TeachFighting();
    Routine TeachQuests();
    /// For a hero who comes back with a weapon in the backpack: leaves only the first quest, and the way out after it.
    Routine EndEarly();

    /// A whole step: Begin, then Finish.
    Routine Teach(ScriptLocalization::Term term, Controls controls, std::function<bool()> isDone);
    /// Waits out the gap between steps, then shows the instruction and the highlights.
    Routine Begin(ScriptLocalization::Term term, Controls controls);
    /// Waits for the player, then takes them away.
    Routine Finish(std::function<bool()> isDone);

    void SetTutorialProgress();
    /// Does nothing for a path that finds no button.
    void SetTuturialButtonEffect(std::string_view path);
    /// Puts the "Notify" sprite on them.
    void MarkHighlightedControls();
    void ResetTutorialButtonEffects();

    /// Of the current step.
    std::vector<Highlight> effects_;
    int tutorialProgress_ = 0;
    Handle<Component> questTrigger_;
    Handle<Component> chest_;
    Handle<SceneObject> alienGuard_;
    /// The weapon from the chest, which the player learns to wear.
    ItemPtr loot_;
};

} // namespace zephyrant
