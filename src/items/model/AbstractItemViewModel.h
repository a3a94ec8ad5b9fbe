#pragma once

#include "creatures/model/CreaturePropertiesViewModel.h"
#include "items/model/ItemEnums.h"

namespace zephyrant {

/// Anything the hero can carry. `AbstractItemController` makes items; the kinds are in ItemKinds.h.
class AbstractItemViewModel : public ViewModel {
public:
    ObservableProperty<std::string> Name;
    ObservableProperty<zephyrant::ItemType> ItemType;
    ObservableProperty<zephyrant::ItemQuality> ItemQuality;
    /// The hero level needed to equip it.
    ObservableProperty<int> MinLevel;
    /// The bonus it gives while equipped; quest items and gold have none.
    ObservableProperty<std::shared_ptr<CreaturePropertiesViewModel>> CreatureProperties;
    ObservableProperty<std::string> SpriteName;
    ObservableProperty<int> Price;

    static void Describe(auto& type) {
        type.Field("Name", &AbstractItemViewModel::Name);
        type.Field("ItemType", &AbstractItemViewModel::ItemType);
        type.Field("ItemQuality", &AbstractItemViewModel::ItemQuality);
        type.Field("MinLevel", &AbstractItemViewModel::MinLevel);
        type.Field("CreatureProperties", &AbstractItemViewModel::CreatureProperties);
        type.Field("SpriteName", &AbstractItemViewModel::SpriteName);
        type.Field("Price", &AbstractItemViewModel::Price);
    }

    /// The name in the current language.
    std::string DisplayName() const;
    /// The amount and the name, as a notice shows them.
    virtual std::string ToString() const;
    /// The sprite group of the item's kind.
    std::string_view ResolveResourcePath() const;

    void Write(SerializerStream& stream) const override;
    void Read(const SerializerStream& stream) override;
};

using ItemPtr = std::shared_ptr<AbstractItemViewModel>;

} // namespace zephyrant
