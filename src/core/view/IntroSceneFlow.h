#pragma once

#include "platform/scene/Component.h"

namespace zephyrant {

class SpriteRenderer;

/// Fades the logos in and out, all in the first one's colour, and then replaces the scene.
class IntroSceneFlow : public Component {
public:
    std::string NextScene;
    /// At least one.
    std::vector<Handle<SpriteRenderer>> Logos;

    static void Describe(auto& type) {
        Component::Describe(type);
        type.Field("NextScene", &IntroSceneFlow::NextScene);
        type.Field("Logos", &IntroSceneFlow::Logos);
    }

    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    Routine ShowIntro();
};

} // namespace zephyrant
