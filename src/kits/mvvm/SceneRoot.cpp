#include "kits/mvvm/SceneRoot.h"

#include "kits/mvvm/Container.h"
#include "kits/mvvm/Kernel.h"
#include "kits/mvvm/SceneManagementService.h"
#include "platform/scene/World.h"

namespace zephyrant {

const std::string& SceneRoot::Name() const {
    return Object().GetScene().Name;
}

void SceneRoot::KernelLoading() {
    KernelComponent::KernelLoading();
    World& world = Service<World>();
    if (!world.FindComponent<Kernel>())
        world.LoadScene(KernelScene.empty() ? DefaultKernelScene() : KernelScene, SceneLoad::Additive);
}

void SceneRoot::KernelLoaded() {
    KernelComponent::KernelLoaded();
    // A scene whose set-up fails is announced all the same, so that it can be left.
    Guard([&] { Arrive(); });
    Service<Container>().Require<SceneManagementService>().Announce(*this);
}

} // namespace zephyrant
