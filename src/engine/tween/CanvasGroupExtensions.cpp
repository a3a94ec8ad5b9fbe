/*
 * Builds opacity tweens for a canvas group, switching its object on before a fade in and off after
 * a fade out.
 */
#include "engine/tween/CanvasGroupExtensions.h"

#include "engine/host/Quillon.h"
#include "platform/ui/Canvas.h"

namespace zephyrant {

namespace CanvasGroupExtensions {

std::shared_ptr<Interpolable> DOFade(CanvasGroup& group, float from, float to, float duration) {
    group.Alpha = from;
    // The setter holds a handle and tests it at each step, so a group that is destroyed during the
    // fade is left alone.
    const auto fade = Quillon::To(from, to, duration, [target = Handle<CanvasGroup>(group)](float alpha) {
        if (target)
            target->Alpha = alpha;
    });
    fade->SetSceneObject(group.Object());
    return fade;
}

std::shared_ptr<Interpolable> DOFadeIn(CanvasGroup& group, float duration) {
    group.Object().SetActive(true);
    return DOFade(group, 0, 1, duration);
}

std::shared_ptr<Interpolable> DOFadeOut(CanvasGroup& group, float duration) {
    auto fade = DOFade(group, 1, 0, duration);
    fade->OnComplete([](Interpolable& tween) {
        if (SceneObject* object = tween.GetSceneObject())
            object->SetActive(false);
    });
    return fade;
}

} // namespace CanvasGroupExtensions

} // namespace zephyrant
