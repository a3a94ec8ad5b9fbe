#pragma once

#include "platform/render/Renderer.h"

namespace zephyrant {

/// Plays a timeline of pictures over the camera's whole view, from when it is enabled, in unscaled time.
class VideoPlayer : public Renderer {
public:
    struct Shot {
        Sprite Picture;
        float Seconds = 4;
        std::string Caption;
        /// At the start and at the end; 1 just covers the screen.
        Vec2 Zoom{1};
        /// Where the view drifts to, -1..1 of the room that the zoom leaves.
        Vec2 Pan{0};

        static void Describe(auto& type) {
            type.Field("Picture", &Shot::Picture);
            type.Field("Seconds", &Shot::Seconds).Within(TimeSpan);
            type.Field("Caption", &Shot::Caption);
            type.Field("Zoom", &Shot::Zoom).Within(AboveZero);
            type.Field("Pan", &Shot::Pan);
        }
    };

    std::vector<Shot> Shots;
    /// How long each picture takes to come in, and the last to go out.
    float FadeSeconds = 0.8f;
    /// With a shot's caption as it begins.
    Event<std::string> Captioned;
    /// Once for each playing.
    SceneEvent Finished;

    static void Describe(auto& type) {
        Renderer::Describe(type);
        type.Field("Shot", &VideoPlayer::Shots);
        type.Field("FadeSeconds", &VideoPlayer::FadeSeconds).Within(TimeSpan);
        type.Field("Captioned", &VideoPlayer::Captioned);
        type.Field("Finished", &VideoPlayer::Finished);
        type.Operation("Skip", &VideoPlayer::Skip);
    }

    bool IsPlaying() const { return isPlaying_; }
    /// Goes to the end at once.
    void Skip();

    void OnEnable() override;
    void OnUpdate() override;
    void Draw(Batcher& batcher, const Camera& camera, const Paint& paint) override;

private:
    std::size_t shot_ = 0;
    float time_ = 0;
    bool isPlaying_ = false;
    bool isCaptioned_ = false;
};

} // namespace zephyrant
