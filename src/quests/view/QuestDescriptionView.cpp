/*
 * Writes a quest's translated title into one text, and its current task and reward into another.
 * `AfterBind` sets the first contents, and `ProgressChanged` later rewrites the description or
 * clears it once all conditions are met.
 */
#include "quests/view/QuestDescriptionView.h"

#include "core/model/ScriptLocalization.h"
#include "platform/scene/TypeBuilder.h"
#include "platform/ui/Text.h"
#include "quests/view/SpeechInstance.h"

namespace zephyrant {
namespace {

using ScriptLocalization::Get;

std::string RewardLine(const QuestViewModel& quest) {
    const std::string item = quest.RewardItem().empty() ? "" : Get("Items/" + quest.RewardItem()) + " + ";
    return fmt::format("{}: {}{} {}", Get("Other/Reward"), item, quest.RewardXP(), Get("Other/experience"));
}

/// The last condition's line is the giver's thanks, which the log does not give away.
std::string TaskLine(const QuestViewModel& quest) {
    // With 4 conditions, progress 3 still gives index 2, the line before the thanks. With a single
    // condition the index is -1 and the task line stays empty.
    const int index = std::min(quest.ConditionCount() - 2, quest.Progress());
    return index < 0 || quest.Conditions[index]->Message.empty() ? "" : Get(quest.Conditions[index]->Message);
}

} // namespace

ZEPHYRANT_COMPONENT(QuestDescriptionView);

void QuestDescriptionView::KernelLoaded() {
    if (!Identifier.empty())
        View::KernelLoaded();
}

void QuestDescriptionView::Bind() {
    BindProperty("Progress", Model().Progress, &QuestDescriptionView::ProgressChanged);
}

void QuestDescriptionView::AfterBind() {
    Title->Value = Get(Model().Title());
    Clear();
    // `Active` needs at least one condition met, so a quest at progress 0 is bound with its title
    // alone.
    if (Model().Active())
        SetDescription();
}

void QuestDescriptionView::Unbind() {
    // The text may be missing here, whereas `AfterBind` needs it.
    if (Title)
        Title->Value.clear();
    Clear();
}

void QuestDescriptionView::ProgressChanged(int progress) {
    progress < Model().ConditionCount() ? SetDescription() : Clear();
}

void QuestDescriptionView::SetDescription() {
    Descritpion->Value = TaskLine(Model()) + "\n" + RewardLine(Model());
}

void QuestDescriptionView::Clear() {
    if (Descritpion)
        Descritpion->Value.clear();
    DespawnSpeechInstance(Speech);
}

} // namespace zephyrant
