#include "core/view/SceneChanger.h"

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
    onlyOnceFlag_ = true;
    SceneFlowService::Instance().LoadScene(SceneNameToLoad, ChangePosition ? std::optional(NewPosition) : std::nullopt);
}

void ItemButtonSceneChanger::OnEnable() {
    onlyOnceFlag_ = false;
    KeepWhileEnabled(RequireComponent<Button>().OnClick.Subscribe([this] { Execute(); }));
}

void ItemButtonSceneChanger::Execute() {
    if (!std::exchange(onlyOnceFlag_, true))
        SceneFlowService::Instance().LoadScene(RequireComponent<ItemButton>().LabelText());
}

} // namespace zephyrant
