/*
 * Runs through a list of shots and draws the current one over its predecessor. OnUpdate alone
 * moves the time on and raises the events; Draw only reads the shot and the time within it.
 */
#include "platform/animation/VideoPlayer.h"

#include "platform/scene/TypeBuilder.h"

namespace zephyrant {
namespace {

void DrawShot(Batcher& batcher, const VideoPlayer::Shot& shot, float progress, Paint paint, float opacity) {
    if (!shot.Picture)
        return;
    const Vec2 screen = batcher.Size();
    const Vec2 fits = screen / shot.Picture.Size();
    // The larger ratio covers the screen: 800 x 600 on 1600 x 900 gives 2 and 1.5, hence 1600 x
    // 1200.
    const Vec2 size = shot.Picture.Size() * std::max(fits.x, fits.y) * Lerp(shot.Zoom.x, shot.Zoom.y, progress);
    paint.Tint.A *= Clamp01(opacity);
    batcher.DrawSprite(shot.Picture, Rect::FromCenter((screen - shot.Pan * progress * (size - screen)) / 2.0f, size),
                       paint);
}

} // namespace

void VideoPlayer::OnEnable() {
    Renderer::OnEnable();
    shot_ = 0;
    time_ = 0;
    isPlaying_ = true;
    isCaptioned_ = false;
}

void VideoPlayer::OnUpdate() {
    if (!isPlaying_)
        return;
    time_ += GameClock().UnscaledDelta();
    // A long frame may pass several shots. The time left over carries on, and shots passed whole
    // raise no caption.
    for (; shot_ < Shots.size() && time_ >= Shots[shot_].Seconds; ++shot_) {
        time_ -= Shots[shot_].Seconds;
        isCaptioned_ = false;
    }
    if (shot_ >= Shots.size())
        Skip();
    else if (!std::exchange(isCaptioned_, true))
        Captioned.Raise(Shots[shot_].Caption);
}

void VideoPlayer::Skip() {
    // Cleared before the event, so a handler that skips again raises nothing.
    if (std::exchange(isPlaying_, false))
        Finished.Raise();
}

void VideoPlayer::Draw(Batcher& batcher, const Camera&, const Paint& paint) {
    if (!isPlaying_ || shot_ >= Shots.size())
        return;
    const Shot& shot = Shots[shot_];
    const auto faded = [this](float seconds) { return FadeSeconds > 0 ? seconds / FadeSeconds : 1; };
    const float fadeIn = faded(time_);
    const float fadeOut = shot_ + 1 == Shots.size() ? faded(shot.Seconds - time_) : 1;
    batcher.SetTransform({});
    // The previous picture stays opaque in its final position beneath the incoming one.
    if (shot_ > 0 && fadeIn < 1)
        DrawShot(batcher, Shots[shot_ - 1], 1, paint, 1);
    DrawShot(batcher, shot, time_ / shot.Seconds, paint, std::min(fadeIn, fadeOut));
}

ZEPHYRANT_COMPONENT(VideoPlayer);

} // namespace zephyrant
