/*
 * Stores the described properties after the base class's part, with Read going through the same
 * two steps as Write.
 */
#include "creatures/model/EnemyDescriptorViewModel.h"

#include "kits/mvvm/FieldTable.h"

namespace zephyrant {

void EnemyDescriptorViewModel::Write(SerializerStream& stream) const {
    ViewModel::Write(stream);
    WriteProperties(*this, stream);
}

void EnemyDescriptorViewModel::Read(const SerializerStream& stream) {
    ViewModel::Read(stream);
    ReadProperties(*this, stream);
}

} // namespace zephyrant
