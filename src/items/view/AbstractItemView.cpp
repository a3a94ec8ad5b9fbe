/*
 * Ties an item to an object in the world, from its drop to its pick-up. Drop takes an object from
 * the pool and gives it the item; binding then sets the way it is activated and its icon. The
 * activation subscribed to in OnEnable hands the item to the character and despawns the object.
 */
#include "items/view/AbstractItemView.h"

#include "core/view/GlobalGameService.h"
#include "creatures/view/CharacterView.h"
#include "engine/extensions/SceneObjectExtensions.h"
#include "engine/resources/R.h"
#include "level/ActiveObject.h"
#include "platform/physics/RigidBody.h"
#include "platform/scene/TypeBuilder.h"

namespace zephyrant {

ZEPHYRANT_COMPONENT(AbstractItemView);

Sprite AbstractItemView::LoadSubSprite(std::string_view, std::string_view itemName, std::string_view postfix,
                                       bool needIcon) {
    const SpriteSheet& sprites = GlobalGameService::Instance().RuntimeSprites;
    const std::string name = std::string(itemName).append(postfix);
    // For "Sword" with needIcon, "SwordIcon" is tried first and plain "Sword" is the fallback.
    const Sprite icon = needIcon ? sprites.Find(name + "Icon") : Sprite();
    return icon ? icon : sprites.Find(name);
}

Sprite AbstractItemView::IconOf(const AbstractItemViewModel& item) {
    return LoadSubSprite(item.ResolveResourcePath(), item.SpriteName(), {}, true);
}

AbstractItemView& AbstractItemView::Drop(const Template& pickup, ItemPtr item, Vec2 position) {
    auto& view = SceneObjectExtensions::InstantiateInPool(pickup, position).RequireComponent<AbstractItemView>();
    view.SetViewModel(std::move(item));
    return view;
}

void AbstractItemView::DropGold(const std::shared_ptr<GameResourceViewModel>& gold, Vec2 position) {
    // Two or more make a gem; one, zero or a negative count makes a coin.
    const Template pile = gold->Count() >= 2 ? R::template_::Gem() : R::template_::Coin();
    // Drop itself leaves the body's kind alone, so this is set for gold only. Both templates need
    // a RigidBody.
    Drop(pile, gold, position).RequireComponent<RigidBody>().Kind = BodyKind::Dynamic;
}

void AbstractItemView::OnCreate() {
    // Must be set before OnEnable and AfterBind, which use it without a test.
    usable_ = Object().GetOrAddComponent<ActiveObject>();
    // A picture chosen in the scene wins. The object may have no renderer either, hence the test
    // in AfterBind.
    if (!Picture)
        Picture = GetComponent<SpriteRenderer>();
}

void AbstractItemView::OnEnable() {
    KeepWhileEnabled(usable_->CharacterAction.Subscribe([this](CharacterView* character) { PickupItem(character); }));
}

void AbstractItemView::InitializeViewModel() {
    // The base goes first, so that the stats are put on the model it has set up.
    ViewOf::InitializeViewModel();
    Model().CreatureProperties = ModelOf<CreaturePropertiesViewModel>(CreatureProperties);
}

void AbstractItemView::AfterBind() {
    using enum ActiveObjectActivationType;
    usable_->ActivationType = Model().ItemType() == ItemType::Resource ? OnEnter : OnButton;
    if (Picture)
        Picture->Sprite = IconOf(Model());
}

void AbstractItemView::PickupItem(CharacterView* character) {
    if (!character)
        return;
    // The item is handed over before the despawn, because it is read through this view.
    character->ExecutePickupItem(Share(Model()));
    SceneObjectExtensions::Despawn(Object());
}

} // namespace zephyrant
