#include "kits/mvvm/KernelComponent.h"
#include "kits/mvvm/SceneManagementService.h"
#include "platform/scene/TypeBuilder.h"
#include "platform/ui/Image.h"

namespace zephyrant {

/// Brings each scene that follows another in from the colour of the image on its object.
class SceneFade : public KernelComponent {
public:
    void OnEnable() override {
        KeepWhileEnabled(OnEvent<SceneLoadingEvent>().Subscribe([this](const SceneLoadingEvent& event) {
            if (event.State != SceneState::Destructed)
                return;
            StopAllRoutines();
            StartRoutine(FadeIn());
        }));
    }

private:
    static constexpr float Seconds = 0.4f;
    /// The frame that loads a scene is long, and must not use the fade up.
    static constexpr float LongestStep = 1 / 30.0f;

    Routine FadeIn() {
        auto& veil = RequireComponent<Image>();
        veil.SetEnabled(true);
        for (float progress = 0; progress < 1;) {
            veil.Color.A = 1 - progress * progress;
            co_await NextFrame();
            progress += std::min(GameClock().UnscaledDelta(), LongestStep) / Seconds;
        }
        veil.SetEnabled(false);
    }
};

ZEPHYRANT_COMPONENT(SceneFade);

} // namespace zephyrant
