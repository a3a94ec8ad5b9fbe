/*
 * Stores the stats after the base class's part, with Read going through the same two steps as
 * Write.
 */
#include "creatures/model/CreaturePropertiesViewModel.h"

#include "kits/mvvm/FieldTable.h"

namespace zephyrant {

void CreaturePropertiesViewModel::Write(SerializerStream& stream) const {
    ViewModel::Write(stream);
    WriteProperties(*this, stream);
}

void CreaturePropertiesViewModel::Read(const SerializerStream& stream) {
    ViewModel::Read(stream);
    ReadProperties(*this, stream);
}

} // namespace zephyrant
