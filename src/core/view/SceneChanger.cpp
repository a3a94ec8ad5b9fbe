#include "core/view/SceneChanger.h"

#include "core/model/HudObjects.h"
#include "core/model/SceneFlowService.h"
#include "kits/widgets/ListView.h"
#include "level/ActiveObject.h"
#include "platform/scene/TypeBuilder.h"
#include "platform/ui/Button.h"

namespace zephyrant {

ZEPHYRANT_COMPONENT(SceneChanger);
ZEPHYRANT_COMPONENT(ItemButtonSceneChanger);

namespace {

constexpr double SecondsBetweenRequests = 1.5;

struct LastSceneRequest {
    double Time = 0;
};

} // namespace

void SceneChanger::OnCreate() {
    activeObject_ = GetComponent<ActiveObject>();
    if (activeObject_)
        activeObject_->Disposable = false;
}

void SceneChanger::OnEnable() {
    if (activeObject_)
        KeepWhileEnabled(activeObject_->Action.Subscribe([this] { LoadScene(); }));
}

void SceneChanger::LoadScene() {
    double& lastTime = Service<LastSceneRequest>().Time;
    if (SceneNameToLoad.empty() || onlyOnceFlag_ || GameClock().RealTime() - lastTime < SecondsBetweenRequests)
        return;
    lastTime = GameClock().RealTime();
    // A scene that is refused may be asked for again. Asked for on a panel, such as the world map, the panel gives way
    // to the notice over the hero.
    onlyOnceFlag_ = SceneFlowService::Instance().LoadScene(SceneNameToLoad,
                                                           ChangePosition ? std::optional(NewPosition) : std::nullopt);
    if (!onlyOnceFlag_)
        HudObjects::ClosePanelAround(Object());
}

void ItemButtonSceneChanger::OnEnable() {
    onlyOnceFlag_ = false;
    KeepWhileEnabled(RequireComponent<Button>().OnClick.Subscribe([this] { Execute(); }));
}

void ItemButtonSceneChanger::Execute() {
    if (!onlyOnceFlag_)
        onlyOnceFlag_ = SceneFlowService::Instance().LoadScene(RequireComponent<ItemButton>().LabelText());
}

} // namespace zephyrant
