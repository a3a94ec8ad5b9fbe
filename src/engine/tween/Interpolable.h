#pragma once

#include "engine/tween/Easing.h"
#include "platform/animation/Curve.h"
#include "platform/scene/Component.h"

namespace zephyrant {

enum class LoopTypes { Restart, Reverse };

/// A tween, whatever it carries: made by `Quillon::To`, set up with chained calls, and then started. Once it has
/// terminated it goes back to its pool and may become someone else's, unless it is cached.
class Interpolable : public std::enable_shared_from_this<Interpolable> {
public:
    using Callback = std::function<void(Interpolable&)>;
    static constexpr int ForEver = -1;

    struct Settings {
        /// Seconds of one pass, in the tween's own time.
        float Duration = 0;
        /// Further passes after the first, or ForEver.
        int RepeatCount = 0;
        /// Real seconds before the first pass, and after each.
        float StartDelay = 0;
        float RepeatInterval = 0;
        EaseTypes EaseType = EaseTypes::Linear;
        std::optional<Curve> CustomEase;
        LoopTypes LoopType = LoopTypes::Restart;
        RotationModes RotationMode = RotationModes::Around360;
        bool IsDisableOnPause = true;
        bool IsDisableOnHide = true;
    };

    float TimeScale = 1;
    Callback StartCallback;
    Callback UpdateCallback;
    /// Kept for callers; nothing pauses a tween.
    Callback PauseCallback;
    /// After each pass, in order.
    std::vector<Callback> CompleteCallbacks;
    Callback TerminateCallback;

    virtual ~Interpolable() = default;

    const Settings& Options() const { return settings_; }
    SceneObject* GetSceneObject() const { return object_ ? object_->Get() : nullptr; }
    bool HasSceneObject() const { return object_.has_value(); }
    bool IsCached() const { return cached_; }
    bool IsPlaying() const { return playing_; }
    bool IsTerminated() const { return terminated_; }

    Interpolable& SetEase(EaseTypes type) { return Set(settings_.EaseType, type); }
    Interpolable& SetEase(Curve custom) {
        return Set(settings_.CustomEase, std::move(custom)).SetEase(EaseTypes::Custom);
    }
    Interpolable& SetLoop(LoopTypes type) { return Set(settings_.LoopType, type); }
    Interpolable& SetRepeat(int count) { return Set(settings_.RepeatCount, count); }
    Interpolable& SetRepeatInterval(float seconds) { return Set(settings_.RepeatInterval, seconds); }
    Interpolable& SetDelay(float seconds) { return Set(settings_.StartDelay, seconds); }
    Interpolable& SetRotationMode(RotationModes mode) { return Set(settings_.RotationMode, mode); }
    /// Whether it stands still while the game's time does.
    Interpolable& SetDisableOnPause(bool disable) { return Set(settings_.IsDisableOnPause, disable); }
    /// Whether it stands still while its object is hidden.
    Interpolable& SetDisableOnHide(bool disable) { return Set(settings_.IsDisableOnHide, disable); }
    /// The tween ends when the object is destroyed.
    Interpolable& SetSceneObject(SceneObject& object) { return Set(object_, Handle<SceneObject>(object)); }
    Interpolable& SetCached() { return Set(cached_, true); }
    Interpolable& OnComplete(Callback action);

    /// Each call starts one more runner.
    Interpolable& Start();
    Interpolable& Terminate();
    /// Swaps the start and end values.
    virtual Interpolable& Reverse() = 0;

protected:
    /// Everything back to its default, except whether it is cached.
    void Reset(float duration);
    virtual void Interpolate(float fraction) = 0;

private:
    friend class Quillon;

    Interpolable& Set(auto& option, auto value) {
        option = std::move(value);
        return *this;
    }

    static Routine Run(std::shared_ptr<Interpolable> tween, unsigned use, bool inEditor);
    Routine RunPass(unsigned use, bool inEditor);
    bool IsRunning(unsigned use) const { return use == use_ && !terminated_; }
    bool CanBeInterpolated();
    void Notify(Callback callback);

    Settings settings_;
    std::optional<Handle<SceneObject>> object_;
    /// Counts the resets, so that a runner left over from an earlier owner lets go.
    unsigned use_ = 0;
    bool started_ = false;
    bool playing_ = false;
    bool terminated_ = false;
    bool cached_ = false;
};

} // namespace zephyrant
