/*
 * Saves and loads the two item kinds that have properties of their own. Write and Read go through
 * the same two steps in the same order, the common item part and then the kind's own part.
 */
#include "items/model/ItemKinds.h"

#include "kits/mvvm/FieldTable.h"

namespace zephyrant {

void WeaponViewModel::Write(SerializerStream& stream) const {
    AbstractItemViewModel::Write(stream);
    WriteProperties(*this, stream);
}

void WeaponViewModel::Read(const SerializerStream& stream) {
    AbstractItemViewModel::Read(stream);
    ReadProperties(*this, stream);
}

std::string GameResourceViewModel::ToString() const {
    // A count of 5 with the display name "Gold" reads "5 Gold"; a payment keeps its minus sign.
    return std::to_string(Count()) + " " + DisplayName();
}

void GameResourceViewModel::Write(SerializerStream& stream) const {
    AbstractItemViewModel::Write(stream);
    WriteProperties(*this, stream);
}

void GameResourceViewModel::Read(const SerializerStream& stream) {
    AbstractItemViewModel::Read(stream);
    ReadProperties(*this, stream);
}

} // namespace zephyrant
