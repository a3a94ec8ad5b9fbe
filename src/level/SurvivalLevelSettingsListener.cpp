/*
 * Turns the wave spawner's callbacks into HUD texts and activates the boss portal at the end.
 */
#include "level/SurvivalLevelSettingsListener.h"

#include "core/model/ScriptLocalization.h"
#include "core/view/GlobalGameService.h"
#include "kits/mvvm/Kernel.h"
#include "platform/scene/TypeBuilder.h"

namespace zephyrant {

ZEPHYRANT_COMPONENT(SurvivalLevelSettingsListener);

namespace {

/// A text, or a term shown in the language chosen.
template <class Message>
void Show(const Message& text) {
    // Without a loaded Kernel the text is dropped, not kept for later.
    if (Kernel::IsLoaded())
        GlobalGameService::SetText(text);
}

} // namespace

void SurvivalLevelSettingsListener::WaveTimeRemainingChanged(int secondsRemaining) {
    // 75 seconds show as 01:15. Minutes run on past an hour, so 3600 shows as 60:00.
    Show(fmt::format("{:02}:{:02}", secondsRemaining / 60, secondsRemaining % 60));
}

void SurvivalLevelSettingsListener::GameOver(bool /*hasWon*/) {
    BossPortal->SetActive(true);
    Show(ScriptLocalization::GUI::FindBossPortal);
}

} // namespace zephyrant
