#pragma once

#include "platform/animation/AnimatorController.h"

namespace zephyrant {

/// One channel of a controller on one animator's objects. It touches its target only while a state drives it, and
/// then gives back the value that it found. A crowd has thousands, so what a frame reads of one lies in its first two
/// cache lines.
class alignas(64) AnimatedValue {
public:
    /// Throws DataError when the object, component or field is not there.
    AnimatedValue(const AnimatorController& controller, const AnimatorController::Channel& channel, SceneObject& root);

    /// Asks for a track's value in the coming Apply. A later call overrides an earlier.
    void Drive(Vec4 value, int layer) {
        wanted_ = value;
        driver_ = layer;
    }
    /// Eases from the value it has now into whatever is asked next, unless a higher layer is in charge.
    void BeginFade(float seconds, int layer);
    void Apply(float elapsedSeconds);
    /// Gives the value back at once.
    void Release();
    /// Has the target on its way into the cache.
    void Prefetch() const {
        if (const SceneObject* object = object_.Get())
            object->PrefetchPlace();
    }

private:
    static constexpr int NoLayer = -1;

    Vec4 Read();
    void Write(Vec4 value);
    void VisitField(bool writes, const FieldInfo::Visitor& visit) const;
    Vec4 OverRest(Vec4 trackValue) const;

    // Every frame.
    int driver_ = NoLayer;
    int lastDriver_ = NoLayer;
    float fadeLength_ = 0;
    float fadeLeft_ = 0;
    AnimatorController::Property property_;
    AnimatorController::ValueKind kind_;
    bool isHeld_ = false;
    Vec4 wanted_{0};
    Vec4 shown_{0};
    const FieldInfo* field_ = nullptr;
    // While it is driven.
    Vec4 rest_{0};
    Handle<SceneObject> object_;
    Handle<Component> component_;
    // Seldom.
    Vec4 fadeFrom_{0};
    const AnimatorController* controller_;
    Sprite restSprite_;
};

} // namespace zephyrant
