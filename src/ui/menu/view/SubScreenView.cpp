#include "ui/menu/view/SubScreenView.h"

#include "platform/scene/TypeBuilder.h"

namespace zephyrant {

ZEPHYRANT_COMPONENT(SubScreenView);
ZEPHYRANT_COMPONENT(MainMenuRootView);

namespace {

void Delist(MainMenuRootViewModel& root, const std::shared_ptr<SubScreenViewModel>& screen) {
    root.Screens.Remove(screen);
    // Settings that were closed with the cancel key are still the requested kind, and must not greet the next visit.
    const SubScreenViewModel& leaving = *screen;
    if (!leaving.IsActive() && root.CurrentScreenType() == std::type_index(typeid(leaving)))
        root.CurrentScreenType = typeid(MenuScreenViewModel);
}

} // namespace

void SubScreenView::Bind() {
    BindProperty("IsActive", Model().IsActive, &SubScreenView::IsActiveChanged);
    BindButton(CloseButton, Model().Close);
}

void MainMenuRootView::Bind() {
    for (SubScreenView* view : ScreensParent->GetComponentsInChildren<SubScreenView>(true)) {
        const auto screen = Share(view->Model());
        if (Model().Screens.Contains(screen))
            continue;
        Model().Screens.Add(screen);
        view->Keep(Subscription([root = Share(Model()), screen] { Delist(*root, screen); }));
    }
}

} // namespace zephyrant
