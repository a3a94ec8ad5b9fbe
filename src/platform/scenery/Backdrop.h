#pragma once

#include "platform/scenery/Theme.h"

namespace zephyrant {

class Batcher;

/// Paints a theme's sky, parallax layers and motes over the whole of `view`, the part of the world that the batcher's
/// transform shows. The layers are at rest while the view shows a floor of height `horizon` in its lower third.
void PaintBackdrop(Batcher& batcher, const Theme& theme, const Rect& view, float horizon, double seconds);

} // namespace zephyrant
