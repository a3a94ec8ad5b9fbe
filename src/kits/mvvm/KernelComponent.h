#pragma once

#include "kits/mvvm/EventBus.h"
#include "platform/scene/Component.h"

namespace zephyrant {

/// The base of every component that needs what the kernel sets up.
class KernelComponent : public Component {
public:
    /// An override calls this too.
    void OnStart() override;

    /// When the component starts, whether the kernel has loaded or not.
    virtual void KernelLoading() {}
    /// Once, as soon as the component has started and the kernel has loaded, even if its object is inactive by then.
    virtual void KernelLoaded() {}

protected:
    template <class T>
    static void Publish(const T& event) {
        Service<EventBus>().Publish(event);
    }

    template <class T>
    static Stream<T> OnEvent() {
        return Service<EventBus>().OnEvent<T>();
    }
};

} // namespace zephyrant
