/*
 * Stores the equipment slots after the base class's part, with Read going through the same two
 * steps as Write.
 */
#include "creatures/model/CreatureEquipmentViewModel.h"

#include "kits/mvvm/FieldTable.h"

namespace zephyrant {

void CreatureEquipmentViewModel::Write(SerializerStream& stream) const {
    ViewModel::Write(stream);
    WriteProperties(*this, stream);
}

void CreatureEquipmentViewModel::Read(const SerializerStream& stream) {
    ViewModel::Read(stream);
    ReadProperties(*this, stream);
}

} // namespace zephyrant
