/*
 * Saves and loads an enemy by handing the stream first to the creature base and then to its own
 * properties.
 */
#include "creatures/model/EnemyViewModel.h"

#include "kits/mvvm/FieldTable.h"

namespace zephyrant {

void EnemyViewModel::Write(SerializerStream& stream) const {
    AbstractCreatureViewModel::Write(stream);
    WriteProperties(*this, stream);
}

void EnemyViewModel::Read(const SerializerStream& stream) {
    AbstractCreatureViewModel::Read(stream);
    ReadProperties(*this, stream);
}

} // namespace zephyrant
