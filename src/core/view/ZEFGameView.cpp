/*
 * Carries the values set on a game view in the scene over into the root model, and announces a
 * loaded kernel to the scene.
 */
#include "core/view/ZEFGameView.h"

#include "creatures/model/MyCharacterViewModel.h"
#include "platform/scene/TypeBuilder.h"

namespace zephyrant {

ZEPHYRANT_COMPONENT(ZEFGameView);

void GameRootView::InitializeViewModel() {
    ZEFGameViewModel& root = Model();
    root.Player = ModelOf<MyCharacterViewModel>(Player);
    root.SceneName = SceneName;
    root.ZEFGameType = GameType;
    root.LastKilled = ModelOf<AbstractCreatureViewModel>(LastKilled);
    root.IsTutorialCompleted = IsTutorialCompleted;
}

void ZEFGameView::KernelLoaded() {
    // The base goes first, so listeners of the event find its work done.
    GameRootView::KernelLoaded();
    OnKernelLoaded.Raise();
}

} // namespace zephyrant
