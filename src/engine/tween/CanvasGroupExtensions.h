#pragma once

#include "engine/tween/Interpolable.h"

namespace zephyrant {

class CanvasGroup;

/// Fades of a group's opacity. The caller starts them.
namespace CanvasGroupExtensions {

/// Sets the opacity to `from` at once.
std::shared_ptr<Interpolable> DOFade(CanvasGroup& group, float from, float to, float duration);
/// Activates the group's object at once.
std::shared_ptr<Interpolable> DOFadeIn(CanvasGroup& group, float duration);
/// Deactivates the group's object at the end.
std::shared_ptr<Interpolable> DOFadeOut(CanvasGroup& group, float duration);

} // namespace CanvasGroupExtensions

} // namespace zephyrant
