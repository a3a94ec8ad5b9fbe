/*
 * Writes the menu's view models to a serializer stream and reads them back. Each override runs its
 * base class's version before it handles its own properties, and Read keeps the order of Write. A
 * change to one of a pair therefore has to be made in the other as well.
 */
#include "ui/menu/model/MenuViewModels.h"

#include "kits/mvvm/FieldTable.h"

namespace zephyrant {

void SubScreenViewModel::Write(SerializerStream& stream) const {
    ViewModel::Write(stream);
    WriteProperties(*this, stream);
}

void SubScreenViewModel::Read(const SerializerStream& stream) {
    ViewModel::Read(stream);
    ReadProperties(*this, stream);
}

void SettingsScreenViewModel::Write(SerializerStream& stream) const {
    SubScreenViewModel::Write(stream);
    WriteProperties(*this, stream);
}

void SettingsScreenViewModel::Read(const SerializerStream& stream) {
    SubScreenViewModel::Read(stream);
    ReadProperties(*this, stream);
}

void MainMenuRootViewModel::Write(SerializerStream& stream) const {
    ViewModel::Write(stream);
    WriteProperties(*this, stream);
}

void MainMenuRootViewModel::Read(const SerializerStream& stream) {
    ViewModel::Read(stream);
    ReadProperties(*this, stream);
}

} // namespace zephyrant
