#pragma once

namespace zephyrant {

class AbstractCreatureViewModel;
class CreaturePropertiesViewModel;

/// Assigns all sixteen stats: base values, plus equipment, changed by the modifiers in list order, plus the bonuses of
/// the attributes, which no modifier scales.
void ComputeEffectiveStats(const AbstractCreatureViewModel& creature, CreaturePropertiesViewModel& effective);

} // namespace zephyrant
