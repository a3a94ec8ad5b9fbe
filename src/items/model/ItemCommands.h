/*
 * Gives each request about an item a type of its own, so picking up and throwing stay distinct
 * though both carry an ItemPtr.
 */
#pragma once

#include "items/model/ItemKinds.h"
#include "kits/mvvm/CommandSignal.h"

namespace zephyrant {

struct PickupItemCommand : CommandWith<ItemPtr> {};
struct PickupResourceCommand : CommandWith<std::shared_ptr<GameResourceViewModel>> {};
struct ThrowItemCommand : CommandWith<ItemPtr> {};

} // namespace zephyrant
