#pragma once

#include "kits/mvvm/KernelComponent.h"

namespace zephyrant {

/// A component of the kernel's scene that serves the whole run: `Service<Container>().Require<ItsClass>()`.
class KernelService : public KernelComponent {
public:
    /// After the controllers have been set up, in scene order.
    virtual void Setup() {}
    /// Follows `Setup`. The kernel waits for it before it goes on to the next service.
    virtual Routine SetupAsync() { return {}; }
};

} // namespace zephyrant
