/*
 * Finds the root record in the container by its Id at each call, and hands both directions of
 * serialization to a pair of property helpers, so neither method names a field.
 */
#include "core/model/ZEFGameViewModel.h"

#include "creatures/model/MyCharacterViewModel.h"
#include "kits/mvvm/Container.h"
#include "kits/mvvm/FieldTable.h"
#include "platform/base/Application.h"
#include "quests/model/QuestViewModel.h"

namespace zephyrant {

ZEFGameViewModel& ZEFGameViewModel::Instance() {
    return Service<Container>().Require<ZEFGameViewModel>(Id);
}

void ZEFGameViewModel::Write(SerializerStream& stream) const {
    WriteProperties(*this, stream);
}

void ZEFGameViewModel::Read(const SerializerStream& stream) {
    ReadProperties(*this, stream);
}

} // namespace zephyrant
