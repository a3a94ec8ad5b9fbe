#pragma once

#include "platform/scene/Component.h"

namespace zephyrant {

/// Names a scene in a data file.
struct Scene {
    std::string SceneName;

    /// Any name other than "" must be that of a scene. Throws std::invalid_argument.
    static Scene Parse(std::string_view name);
    operator const std::string&() const { return SceneName; }
};

/// Loads a scene after a delay, through the library's host.
class SceneLoader : public Component {
public:
    zephyrant::Scene Scene;
    bool LoadOnStart = false;

    static void Describe(auto& type) {
        Component::Describe(type);
        type.Field("Scene", &SceneLoader::Scene);
        type.Property("Delay", &SceneLoader::Delay, &SceneLoader::SetDelay);
        type.Field("LoadOnStart", &SceneLoader::LoadOnStart);
        type.Operation("Load", &SceneLoader::Load);
    }

    /// Real seconds, never negative.
    float Delay() const { return delay_; }
    void SetDelay(float seconds) { delay_ = std::max(seconds, 0.0f); }
    void Load() const;

    void OnStart() override;

private:
    float delay_ = 0;
};

} // namespace zephyrant
