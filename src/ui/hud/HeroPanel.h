#pragma once

#include "creatures/model/MyCharacterViewModel.h"
#include "kits/mvvm/View.h"

namespace zephyrant {

class Image;

/// The base of the HUD's views of the hero.
class HeroPanel : public ViewOf<MyCharacterViewModel> {
protected:
    std::string DefaultIdentifier() override { return MyCharacterViewModel::Id; }

    /// The last active object of that name in the view's subtree, or null.
    SceneObject* FindPart(std::string_view name) const;
    /// The first image on or below the first child of the part of that name, or null.
    Image* FindBar(std::string_view name) const;
    /// Never less than a sliver, which is also what an empty range shows.
    static void FillBar(const Handle<Image>& bar, int value, int maximum);
};

} // namespace zephyrant
