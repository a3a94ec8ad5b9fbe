#pragma once

#include "creatures/model/Damage.h"

namespace zephyrant {

class SceneObject;

/// Sends the hit to the creature that the object's first view shows. Any other object is left alone.
void HitCreature(const SceneObject& object, const Damage& hit);

} // namespace zephyrant
