#pragma once

#include "engine/extensions/SceneObjectExtensions.h"
#include "platform/scene/SceneObject.h"

namespace zephyrant {

/// The name of the pooled copy of a speech template within a bubble.
inline constexpr std::string_view SpeechInstanceName = "SpeechInstance";

inline void DespawnSpeechInstance(const Handle<SceneObject>& bubble) {
    if (SceneObject* instance = bubble ? bubble->Find(SpeechInstanceName) : nullptr)
        SceneObjectExtensions::Despawn(*instance);
}

} // namespace zephyrant
