#pragma once

#include "creatures/model/CreaturePropertiesViewModel.h"
#include "kits/mvvm/Controller.h"

namespace zephyrant {

struct ItemDescriptor;

class CreaturePropertiesController : public ControllerOf<CreaturePropertiesViewModel> {
public:
    /// Rolls an item's bonus between the entry's bounds.
    static std::shared_ptr<CreaturePropertiesViewModel> CreateCreatureProperties(const ItemDescriptor& entry);

protected:
    /// Stats belong to their creature or item, and are not listed in the registry.
    void Initialize(ViewModel&) override {}
};

} // namespace zephyrant
