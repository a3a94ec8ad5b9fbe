/*
 * Connects the main menu's screens with their views in both directions. Bind first lists the
 * models of the views that the scene has placed, and from then on follows the list, making views
 * for added screens and destroying those of removed ones. Each view handled here carries a
 * subscription that takes its screen off the list when the view goes.
 */
#include "ui/menu/view/SubScreenView.h"

#include "platform/scene/TypeBuilder.h"

namespace zephyrant {

ZEPHYRANT_COMPONENT(SubScreenView);
ZEPHYRANT_COMPONENT(MainMenuRootView);

namespace {

void Delist(MainMenuRootViewModel& root, const std::shared_ptr<SubScreenViewModel>& screen) {
    // Taken off first, so that the change of kind below no longer finds this screen in the list.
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
        if (ScreensViewFirst && !Model().Screens.Contains(Share(view->Model()))) {
            Model().Screens.Add(Share(view->Model()));
            DelistWith(*view);
        }
    }
    // Bound after the loop, so that MakeView finds the placed views for the screens listed there
    // and builds no second one.
    BindCollection("Screens", Model().Screens, &MainMenuRootView::MakeView, [this](const ScreenPtr& screen) {
        if (const SubScreenView* view = FindView(screen))
            view->Object().Destroy();
    });
}

SubScreenView* MainMenuRootView::FindView(const ScreenPtr& screen) const {
    if (ScreensParent)
        for (SubScreenView* view : ScreensParent->GetComponentsInChildren<SubScreenView>(true))
            if (view->HasViewModel() && view->ViewModelObject() == screen)
                return view;
    return nullptr;
}

void MainMenuRootView::MakeView(const ScreenPtr& screen) {
    if (FindView(screen))
        return;
    // Whatever is not a settings screen gets the menu's template, so a further kind of screen
    // needs a case of its own here.
    const Template& kind = dynamic_cast<SettingsScreenViewModel*>(screen.get()) ? SettingsScreen : MenuScreen;
    auto& view = kind.Instantiate({.Parent = ScreensParent.Get()}).RequireComponent<SubScreenView>();
    view.SetViewModel(screen);
    DelistWith(view);
}

// The view keeps the subscription, whose end runs Delist. The root and the screen are held by
// shared pointers, so both still exist at that moment, and the view itself is not needed.
void MainMenuRootView::DelistWith(SubScreenView& view) {
    view.Keep(Subscription([root = Share(Model()), screen = Share(view.Model())] { Delist(*root, screen); }));
}

} // namespace zephyrant
