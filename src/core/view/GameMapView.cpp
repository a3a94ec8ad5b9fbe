/*
 * Ties each location's button on the world map to the unlock state in its model, and marks the
 * location that the hero is in. Binding brings the unlock flag to the button and its lock mark,
 * then looks at the current scene; enabling the object again repeats only that last part. The two
 * smaller components unlock a location and fill a list with level names.
 */
#include "core/view/GameMapView.h"

#include "core/model/SceneFlowService.h"
#include "core/model/SceneNames.h"
#include "core/view/SceneChanger.h"
#include "kits/mvvm/SceneRoot.h"
#include "kits/widgets/ListView.h"
#include "level/ActiveObject.h"
#include "platform/scene/TypeBuilder.h"
#include "platform/ui/Button.h"
#include "platform/ui/FocusScope.h"

namespace zephyrant {

ZEPHYRANT_COMPONENT(GameMapView);
ZEPHYRANT_COMPONENT(MapUnlocker);
ZEPHYRANT_COMPONENT(InitMapListView);

// The scene that the button asks for also identifies its location, so the two cannot name
// different places.
std::string GameMapView::DefaultIdentifier() {
    return RequireComponent<SceneChanger>().SceneNameToLoad;
}

void GameMapView::OnEnable() {
    // Before the first binding there is no model to read; Bind then makes this call itself.
    if (IsBound())
        SelectIfCurrent();
}

void GameMapView::Bind() {
    BindProperty("IsEnabled", Model().IsEnabled, &GameMapView::IsEnabledChanged);
    // Also where the scene leaves the location unbound: the button is never usable for a locked place.
    IsEnabledChanged();
    SelectIfCurrent();
}

void GameMapView::IsEnabledChanged() {
    RequireComponent<Button>().Interactable = Model().IsEnabled();
    if (LockMark)
        LockMark->SetActive(!Model().IsEnabled());
}

void GameMapView::SelectIfCurrent() {
    const Handle<SceneRoot>& scene = SceneFlowService::CurrentRootScene();
    const std::string& location = Model().Name();
    const bool isHere = scene && scene->Name() == location;
    if (HereMark)
        HereMark->SetActive(isHere);
    // From the Wreckage the village is selected in advance, although its HereMark stays hidden
    // because the hero is not there yet.
    if (isHere || (scene && scene->Name() == SceneNames::Wreckage && location == SceneNames::Village))
        StartRoutine(Select());
}

Routine GameMapView::Select() {
    constexpr double DelaySeconds = 0.4;
    Button& button = RequireComponent<Button>();
    // The map takes the focus sooner than that, and should not start somewhere else.
    if (FocusScope* map = Object().GetComponentInParent<FocusScope>())
        map->First = button;
    // Real time, because the open map pauses the game and a wait in game time would not end.
    co_await WaitRealSeconds(DelaySeconds);
    button.Select();
}

void MapUnlocker::OnCreate() {
    if (IsActiveObject)
        activeObject_ = Object().GetOrAddComponent<ActiveObject>();
}

void MapUnlocker::OnEnable() {
    // Without an ActiveObject, only the scene operation "Unlock" unlocks the location.
    if (activeObject_)
        KeepWhileEnabled(activeObject_->Action.Subscribe([this] { Unlock(); }));
}

void MapUnlocker::Unlock() const {
    SceneFlowService::UnlockScene(SceneName, false);
}

void InitMapListView::OnStart() {
    for (const char* level :
         {"Laboratory entrance", "Giant cave", "Crater zone", "Purple cave", "Mushroom forest", "Wreckage"})
        RequireComponent<ListView>().AddItem(level);
}

} // namespace zephyrant
