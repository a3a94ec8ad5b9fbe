/*
 * Connects objects of a scene with the game root model, whose fixed id serves as the default
 * identifier. Describe registers the fields under their scene names, and InitializeViewModel
 * copies them into the model. The derived view adds an event that is raised after the base has
 * handled KernelLoaded.
 */
#pragma once

#include "core/model/ZEFGameViewModel.h"
#include "kits/mvvm/View.h"

namespace zephyrant {

/// The base of every view of the game root. With OverrideViewModel it writes its five scene values into the root.
class GameRootView : public ViewOf<ZEFGameViewModel> {
public:
    Handle<View> Player;
    std::string SceneName;
    ZEFGameType GameType = ZEFGameType::Battle;
    Handle<View> LastKilled;
    bool IsTutorialCompleted = false;

    static void Describe(auto& type) {
        View::Describe(type);
        type.Field("Player", &GameRootView::Player);
        type.Field("SceneName", &GameRootView::SceneName);
        // The registered name differs from the member's, so renaming the member must leave this
        // string alone.
        type.Field("ZEFGameType", &GameRootView::GameType);
        type.Field("LastKilled", &GameRootView::LastKilled);
        type.Field("IsTutorialCompleted", &GameRootView::IsTutorialCompleted);
    }

protected:
    std::string DefaultIdentifier() override { return ZEFGameViewModel::Id; }
    void InitializeViewModel() override;
};

class ZEFGameView : public GameRootView {
public:
    SceneEvent OnKernelLoaded;

    static void Describe(auto& type) {
        GameRootView::Describe(type);
        type.Field("OnKernelLoaded", &ZEFGameView::OnKernelLoaded);
    }

    void KernelLoaded() override;
};

} // namespace zephyrant
