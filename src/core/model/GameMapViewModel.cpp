/*
 * Saves and restores a location through the shared property helpers, so Write and Read name no
 * fields themselves.
 */
#include "core/model/GameMapViewModel.h"

#include "kits/mvvm/FieldTable.h"

namespace zephyrant {

void GameMapViewModel::Write(SerializerStream& stream) const {
    WriteProperties(*this, stream);
}

void GameMapViewModel::Read(const SerializerStream& stream) {
    ReadProperties(*this, stream);
}

} // namespace zephyrant
