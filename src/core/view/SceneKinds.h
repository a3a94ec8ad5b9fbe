#pragma once

#include "kits/mvvm/SceneRoot.h"

namespace zephyrant {

/// What the roots of the five kinds of scene share.
class GameSceneRoot : public SceneRoot {
public:
    void KernelLoading() override;

protected:
    std::string DefaultKernelScene() const override;
    /// A scene of play that the run starts in continues the saved game, as the menu's Continue would.
    void ContinueIfFirst() const;

private:
    bool isFirst_ = false;
};

template <class Kind>
class GameScene : public GameSceneRoot {
public:
    /// Null unless the scene was given settings of its own kind.
    std::shared_ptr<SceneSettingsTemplate<Kind>> Settings() const {
        return std::dynamic_pointer_cast<SceneSettingsTemplate<Kind>>(SettingsObject);
    }
};

class IntroScene : public GameScene<IntroScene> {
    void Arrive() override;
};

class Image;

/// Fades a logo in and out, and without waiting for that asks for the main menu as soon as it has loaded.
class AssetsLoadingScene : public GameScene<AssetsLoadingScene> {
public:
    Handle<Image> Logo;

    static void Describe(auto& type) {
        SceneRoot::Describe(type);
        type.Field("Logo", &AssetsLoadingScene::Logo);
    }

    void KernelLoading() override;
    bool IsPlaceToBe() const override { return false; }

private:
    void Arrive() override;
    Routine LoadAssets();
};

class MainMenuScene : public GameScene<MainMenuScene> {
    void OnCreate() override;
    void Arrive() override;
};

/// Arriving here completes the tutorial.
class VillageScene : public GameScene<VillageScene> {
public:
    bool IsPlaceOfPlay() const override { return true; }

private:
    void Arrive() override;
};

/// Every level, the tutorial's included.
class BattleScene : public GameScene<BattleScene> {
public:
    bool IsPlaceOfPlay() const override { return true; }

private:
    void Arrive() override;
};

using IntroSceneSettings = SceneSettingsTemplate<IntroScene>;
using AssetsLoadingSceneSettings = SceneSettingsTemplate<AssetsLoadingScene>;
using MainMenuSceneSettings = SceneSettingsTemplate<MainMenuScene>;
using VillageSceneSettings = SceneSettingsTemplate<VillageScene>;
using BattleSceneSettings = SceneSettingsTemplate<BattleScene>;

} // namespace zephyrant
