#pragma once

#include "items/model/VendorViewModel.h"
#include "kits/mvvm/View.h"

namespace zephyrant {

class CharacterView;

/// Sells a random item of the hero's level. The first use names the price and the second pays it; walking away, or the
/// button "Close", takes the offer back. Its usable object must not be disposable.
class VendorGambleView : public ViewOf<VendorViewModel> {
public:
    /// The bubble, whose first text shows the price.
    Handle<SceneObject> Speech;
    /// In units.
    int MaxDistance = 5;
    int GoldPerLevel = 0;
    // For sounds.
    SceneEvent OnOffered, OnTraded, OnRefused;

    static void Describe(auto& type) {
        View::Describe(type);
        type.Field("Speech", &VendorGambleView::Speech);
        type.Field("MaxDistance", &VendorGambleView::MaxDistance).Within(NotNegative);
        type.Field("GoldPerLevel", &VendorGambleView::GoldPerLevel).Within(NotNegative);
        type.Field("OnOffered", &VendorGambleView::OnOffered);
        type.Field("OnTraded", &VendorGambleView::OnTraded);
        type.Field("OnRefused", &VendorGambleView::OnRefused);
    }

    void OnCreate() override;
    void OnUpdate() override;

private:
    void Use(CharacterView* character);
    int PriceFor(CharacterView& character) const;
    void ShowSpeech(CharacterView& character);
    void CloseSpeech();
    void Gamble(CharacterView& character);

    /// The hero to whom an offer stands.
    Handle<CharacterView> customer_;
};

} // namespace zephyrant
