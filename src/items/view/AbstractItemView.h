#pragma once

#include "items/model/ItemKinds.h"
#include "kits/mvvm/View.h"
#include "platform/render/SpriteRenderer.h"

namespace zephyrant {

class ActiveObject;
class CharacterView;
class Template;

/// An item lying in the world. The hero takes gold by touching it and anything else with the use button.
/// One placed in a level with a quest item's name as its `Identifier` is that quest item.
class AbstractItemView : public ViewOf<AbstractItemViewModel> {
public:
    /// Shows the item's icon; by default the object's own renderer, if it has one.
    Handle<SpriteRenderer> Picture;
    /// With OverrideViewModel: the view whose stats become the item's bonus.
    Handle<View> CreatureProperties;

    static void Describe(auto& type) {
        View::Describe(type);
        type.Field("Picture", &AbstractItemView::Picture);
        type.Field("CreatureProperties", &AbstractItemView::CreatureProperties);
    }

    /// The runtime sprite named `itemName` + `postfix`; with `needIcon`, its "Icon" variant if there is one. Sprites
    /// are found by name alone, whatever the group.
    static Sprite LoadSubSprite(std::string_view resourcePath, std::string_view itemName, std::string_view postfix = {},
                                bool needIcon = false);
    static Sprite IconOf(const AbstractItemViewModel& item);

    /// Spawns a pick-up of that item from the pool.
    static AbstractItemView& Drop(const Template& pickup, ItemPtr item, Vec2 position);
    /// Spawns a falling gem, or a coin for less than two gold.
    static void DropGold(const std::shared_ptr<GameResourceViewModel>& gold, Vec2 position);

    void OnCreate() override;
    void OnEnable() override;

protected:
    void InitializeViewModel() override;
    void AfterBind() override;

private:
    void PickupItem(CharacterView* character);

    Handle<ActiveObject> usable_;
};

} // namespace zephyrant
