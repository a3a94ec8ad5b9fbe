/*
 * Finds named parts below a view and sets how full its bars are.
 */
#include "ui/hud/HeroPanel.h"

#include "platform/ui/Image.h"

namespace zephyrant {

SceneObject* HeroPanel::FindPart(std::string_view name) const {
    SceneObject* found = nullptr;
    for (SceneObject* object : Object().Subtree(false))
        if (object->Name() == name)
            found = object;
    return found;
}

Image* HeroPanel::FindBar(std::string_view name) const {
    const SceneObject* part = FindPart(name);
    return part && part->ChildCount() > 0 ? part->Child(0).GetComponentInChildren<Image>() : nullptr;
}

// The cast comes before the division, which in whole numbers would drop the fraction. 30 of 120
// fills 0.25, 0 of 120 gives 0.01 and 150 of 120 gives 1; a maximum of 0 or less skips the
// division.
void HeroPanel::FillBar(const Handle<Image>& bar, int value, int maximum) {
    constexpr float Sliver = 0.01f;
    if (bar)
        bar->FillAmount =
            maximum > 0 ? std::clamp(static_cast<float>(value) / static_cast<float>(maximum), Sliver, 1.0f) : Sliver;
}

} // namespace zephyrant
