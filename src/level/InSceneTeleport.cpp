/*
 * Listens to the ActiveObject on the same object and, when it passes a hero, sets the level's
 * bounds if asked and then moves the hero.
 */
#include "level/InSceneTeleport.h"

#include "core/view/GlobalGameService.h"
#include "creatures/view/CharacterView.h"
#include "kits/platformer/LevelManager.h"
#include "level/ActiveObject.h"
#include "platform/scene/TypeBuilder.h"

namespace zephyrant {

ZEPHYRANT_COMPONENT(InSceneTeleport);

void InSceneTeleport::OnCreate() {
    // Must come before OnEnable, which subscribes through this handle.
    activeObject_ = Object().GetOrAddComponent<ActiveObject>();
}

void InSceneTeleport::OnEnable() {
    KeepWhileEnabled(activeObject_->CharacterAction.Subscribe([this](CharacterView* hero) { Teleport(hero); }));
}

void InSceneTeleport::Teleport(CharacterView* character) {
    if (!character)
        return;
    if (ResetCameraBounds) {
        if (ClearNotifications)
            GlobalGameService::SetText("");
        // Left and Right count only by x, Bottom and Top only by y. All four must be set when
        // ResetCameraBounds is on.
        Service<LevelManager>().LevelBounds =
            Rect{{Left->Position().x, Bottom->Position().y}, {Right->Position().x, Top->Position().y}};
    }
    character->Object().SetPosition(Waypoint->Position());
}

} // namespace zephyrant
