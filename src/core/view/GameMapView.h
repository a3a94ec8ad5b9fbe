#pragma once

#include "core/model/GameMapViewModel.h"
#include "kits/mvvm/View.h"

namespace zephyrant {

class ActiveObject;

/// A location's button on the world map. Its object also has the Button and the SceneChanger that names the location.
/// Its scene values are those of every view: initial values for the location's `Name` and `IsEnabled`, and the switches
/// for its one binding, "IsEnabled". Binding makes the button usable exactly when the location is unlocked, also with
/// that binding switched off; only the binding follows a later unlock.
class GameMapView : public ViewOf<GameMapViewModel> {
public:
    /// Shown while the location is locked, and while the hero is in it.
    Handle<SceneObject> LockMark, HereMark;

    static void Describe(auto& type) {
        View::Describe(type);
        type.Field("LockMark", &GameMapView::LockMark);
        type.Field("HereMark", &GameMapView::HereMark);
    }

    void OnEnable() override;

protected:
    std::string DefaultIdentifier() override;
    void Bind() override;

private:
    void IsEnabledChanged();
    void SelectIfCurrent();
    Routine Select();
};

/// Unlocks a location when its object is used, or from a scene event.
class MapUnlocker : public KernelComponent {
public:
    std::string SceneName;
    /// Listens to the ActiveObject of its object, adding one if need be.
    bool IsActiveObject = true;

    static void Describe(auto& type) {
        KernelComponent::Describe(type);
        type.Field("SceneName", &MapUnlocker::SceneName);
        type.Field("IsActiveObject", &MapUnlocker::IsActiveObject);
        type.Operation("Unlock", &MapUnlocker::Unlock);
    }

    void Unlock() const;

    void OnCreate() override;
    void OnEnable() override;

private:
    Handle<ActiveObject> activeObject_;
};

/// Fills the ListView on its object with a fixed choice of levels.
class InitMapListView : public Component {
public:
    void OnStart() override;
};

} // namespace zephyrant
