#pragma once

#include "kits/mvvm/Controller.h"
#include "kits/mvvm/ObservableProperty.h"

namespace zephyrant {

class VendorViewModel : public ViewModel {
public:
    ObservableProperty<std::string> Name;

    /// For a view's initial values; nothing of a vendor is saved.
    static void Describe(auto& type) { type.Field("Name", &VendorViewModel::Name); }
};

using VendorController = ControllerOf<VendorViewModel>;

} // namespace zephyrant
