/*
 * Gives a vendor a view model that holds just an observable name, and a controller type for it.
 */
#pragma once

#include "kits/mvvm/Controller.h"
#include "kits/mvvm/ObservableProperty.h"

namespace zephyrant {

class VendorViewModel : public ViewModel {
public:
    ObservableProperty<std::string> Name;

    static void Describe(auto& type) { type.Transient("Name", &VendorViewModel::Name); }
};

using VendorController = ControllerOf<VendorViewModel>;

} // namespace zephyrant
