#include "kits/mvvm/KernelComponent.h"

#include "kits/mvvm/Kernel.h"

namespace zephyrant {

void KernelComponent::OnStart() {
    KernelLoading();
    if (Kernel::IsLoaded())
        KernelLoaded();
    else
        Keep(Kernel::OnLoaded([this] { Guard([&] { KernelLoaded(); }); }));
}

} // namespace zephyrant
