/*
 * Gives an item its shown name, its sprite group and its saved form. Writing and reading both go
 * through the described properties, after the base class has handled its own part.
 */
#include "items/model/AbstractItemViewModel.h"

#include "core/model/ScriptLocalization.h"
#include "kits/mvvm/FieldTable.h"

namespace zephyrant {

std::string AbstractItemViewModel::DisplayName() const {
    return ScriptLocalization::Get("Items/" + Name());
}

std::string AbstractItemViewModel::ToString() const {
    return "1 " + DisplayName();
}

// Kinds not listed, quest items and resources among them, fall into the second group, as would a
// new kind.
std::string_view AbstractItemViewModel::ResolveResourcePath() const {
    switch (ItemType()) {
    case ItemType::Weapon:
    case ItemType::Amulet:
    case ItemType::Ring:
    case ItemType::PowerRune:
    case ItemType::PowerGem:
        return "Weapons";
    default:
        return "Armors";
    }
}

void AbstractItemViewModel::Write(SerializerStream& stream) const {
    ViewModel::Write(stream);
    WriteProperties(*this, stream);
}

void AbstractItemViewModel::Read(const SerializerStream& stream) {
    const bool classFixesKind = typeid(*this) != typeid(AbstractItemViewModel);
    // A derived class stands for one kind, so a save naming another is refused before any property
    // is overwritten. The plain base class accepts any kind.
    if (classFixesKind && stream.Read<zephyrant::ItemType>("ItemType") != ItemType())
        SerializerStream::Refuse("ItemType", "is not that of the item's class");
    ViewModel::Read(stream);
    ReadProperties(*this, stream);
}

} // namespace zephyrant
