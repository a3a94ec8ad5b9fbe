/*
 * Supplies a loader for each kind of scene on top of SceneLoaderTemplate. The intro, asset loading
 * and menu loaders use the template unchanged, while those of the village and the levels replace
 * its LoadScene with a wait of one frame.
 */
#include "core/model/ZEFGameViewModel.h"
#include "core/view/SceneKinds.h"
#include "platform/scene/TypeBuilder.h"

namespace zephyrant {

namespace {

class IntroSceneLoader : public SceneLoaderTemplate<IntroScene> {};
class AssetsLoadingSceneLoader : public SceneLoaderTemplate<AssetsLoadingScene> {};
class MainMenuSceneLoader : public SceneLoaderTemplate<MainMenuScene> {};

class VillageSceneLoader : public SceneLoaderTemplate<VillageScene> {
    Routine LoadScene(Handle<VillageScene>, Progress) override { co_await NextFrame(); }
};

class BattleSceneLoader : public SceneLoaderTemplate<BattleScene> {
    Routine LoadScene(Handle<BattleScene>, Progress) override { co_await NextFrame(); }

    Routine UnloadScene(Handle<BattleScene>, Progress) override {
        // The game's model outlives the level, so enemies left in it would still be listed in the
        // next scene.
        ZEFGameViewModel::Instance().Enemies.Clear();
        co_return;
    }
};

} // namespace

ZEPHYRANT_COMPONENT(IntroSceneLoader);
ZEPHYRANT_COMPONENT(AssetsLoadingSceneLoader);
ZEPHYRANT_COMPONENT(MainMenuSceneLoader);
ZEPHYRANT_COMPONENT(VillageSceneLoader);
ZEPHYRANT_COMPONENT(BattleSceneLoader);

} // namespace zephyrant
