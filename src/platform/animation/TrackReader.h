#pragma once

#include "platform/animation/AnimatorController.h"

namespace zephyrant {

/// Adds what a <Track> element animates to the state, and its channels and sprites to the controller.
/// Throws DataError.
void ReadTracks(const DataNode& node, AnimatorController& controller, AnimatorController::State& state);

} // namespace zephyrant
