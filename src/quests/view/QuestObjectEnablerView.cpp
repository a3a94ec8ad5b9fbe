/*
 * Switches an object by whether its quest is finished, first on binding and again when `Finished`
 * turns true.
 */
#include "quests/view/QuestObjectEnablerView.h"

#include "platform/scene/TypeBuilder.h"

namespace zephyrant {

ZEPHYRANT_COMPONENT(QuestObjectEnablerView);

void QuestObjectEnablerView::Bind() {
    BindProperty("Finished", Model().Finished, [this](bool finished) {
        if (finished)
            Object().SetActive(EnableOrDisable);
    });
}

void QuestObjectEnablerView::AfterBind() {
    // With the flag false, an unfinished quest compares false with false, so the object starts
    // active.
    Object().SetActive(Model().Finished() == EnableOrDisable);
}

} // namespace zephyrant
