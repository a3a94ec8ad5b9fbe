#pragma once

#include "creatures/model/CreatureEquipmentViewModel.h"
#include "kits/mvvm/Controller.h"

namespace zephyrant {

/// Keeps the two hands consistent as a two-hand weapon comes and goes. What that displaces is the equipper's to keep.
class CreatureEquipmentController : public ControllerOf<CreatureEquipmentViewModel> {
protected:
    void Initialize(ViewModel& record) override;
};

} // namespace zephyrant
