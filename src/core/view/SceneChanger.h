#pragma once

#include "kits/mvvm/KernelComponent.h"

namespace zephyrant {

class ActiveObject;

/// Asks for another scene: when the ActiveObject on its object is used, or from any scene event.
class SceneChanger : public KernelComponent {
public:
    std::string SceneNameToLoad;
    /// Puts the hero and the camera at `NewPosition` there.
    bool ChangePosition = false;
    Vec2 NewPosition{0};

    /// Asks once until the changer is disabled, and not within 1.5 s after any changer has. That is real time: the
    /// world map pauses the game, and would stay deaf for as long as it is open.
    void LoadScene();

    static void Describe(auto& type) {
        KernelComponent::Describe(type);
        type.Field("SceneNameToLoad", &SceneChanger::SceneNameToLoad);
        type.Field("ChangePosition", &SceneChanger::ChangePosition);
        type.Field("NewPosition", &SceneChanger::NewPosition);
        type.Operation("LoadScene", &SceneChanger::LoadScene);
    }

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override { onlyOnceFlag_ = false; }
    void KernelLoaded() override { onlyOnceFlag_ = false; }

private:
    Handle<ActiveObject> activeObject_;
    bool onlyOnceFlag_ = false;
};

/// On a row of a list: a click asks for the scene that the row names, once until it is disabled.
class ItemButtonSceneChanger : public KernelComponent {
public:
    void Execute();

    void OnEnable() override;

private:
    bool onlyOnceFlag_ = false;
};

} // namespace zephyrant
