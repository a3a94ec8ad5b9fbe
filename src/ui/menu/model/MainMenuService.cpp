/*
 * Turns requests for a main-menu screen into the IsActive flags of the listed screens. A request
 * from the event bus only writes the root's CurrentScreenType, and the subscription to that
 * property does the switching. A screen that joins the list later is compared with the same
 * property, so it comes up in the right state.
 */
#include "ui/menu/model/MainMenuService.h"

#include "kits/mvvm/Container.h"
#include "platform/scene/TypeBuilder.h"

namespace zephyrant {

ZEPHYRANT_COMPONENT(MainMenuService);

namespace {

// Compares the screen's dynamic class, so a class derived from the requested one does not match,
// and an empty type matches nothing.
bool IsOfType(const SubScreenViewModel& screen, const ScreenType& type) {
    return type == std::type_index(typeid(screen));
}

} // namespace

void MainMenuService::Setup() {
    root_ = Service<Container>().Resolve<MainMenuRootViewModel>(MainMenuRootViewModel::Id);
    Keep(OnEvent<RequestMainMenuScreenCommand>().Subscribe(
        [this](const RequestMainMenuScreenCommand& request) { root_->CurrentScreenType = request.ScreenType; }));
    Keep(root_->CurrentScreenType.Subscribe([this](const ScreenType& type) { ChangeMainMenuScreen(type); }));
    Keep(root_->Screens.Subscribe([this](const auto& change) {
        for (const auto& screen : change.Added)
            screen->IsActive = IsOfType(*screen, root_->CurrentScreenType());
    }));
    // Set last, when the subscriptions above are in place to act on it.
    root_->CurrentScreenType = typeid(MenuScreenViewModel);
}

void MainMenuService::ChangeMainMenuScreen(const ScreenType& type) const {
    Log::Info("Screen type changed to {}", type ? TypeName(*type) : "null");
    std::shared_ptr<SubScreenViewModel> wanted;
    for (const auto& screen : root_->Screens.Snapshot()) {
        if (!IsOfType(*screen, type))
            screen->IsActive = false;
        else if (!wanted)
            wanted = screen;
    }
    // Switched on only after the screens of other kinds are off. Of two screens of the same kind,
    // the first listed is switched on and the second is left as it was.
    if (wanted)
        wanted->IsActive = true;
}

} // namespace zephyrant
