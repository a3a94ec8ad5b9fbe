#pragma once

#include "kits/mvvm/View.h"
#include "quests/model/QuestViewModel.h"

namespace zephyrant {

class Text;

/// The title, the current task and the reward of one quest.
class QuestDescriptionView final : public ViewOf<QuestViewModel> {
public:
    Handle<Text> Title;
    Handle<Text> Descritpion;
    /// May hold a pooled speech, which goes when the description is cleared.
    Handle<SceneObject> Speech;

    static void Describe(auto& type) {
        View::Describe(type);
        type.Field("Title", &QuestDescriptionView::Title);
        type.Field("Descritpion", &QuestDescriptionView::Descritpion);
        type.Field("Speech", &QuestDescriptionView::Speech);
    }

    /// With no identifier it stays unbound until it is given a quest.
    void KernelLoaded() override;

protected:
    void Bind() override;
    void AfterBind() override;
    void Unbind() override;

private:
    void ProgressChanged(int progress);
    void SetDescription();
    void Clear();
};

} // namespace zephyrant
