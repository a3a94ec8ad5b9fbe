/*
 * Stores and restores a record's identifier, and ends what the record keeps when it is destroyed.
 */
#include "kits/mvvm/ViewModel.h"

#include "kits/mvvm/SerializerStream.h"

namespace zephyrant {

ViewModel::~ViewModel() {
    Dispose();
}

void ViewModel::Write(SerializerStream& stream) const {
    stream.Write("Identifier", Identifier);
}

void ViewModel::Read(const SerializerStream& stream) {
    Identifier = stream.Read<std::string>("Identifier");
}

} // namespace zephyrant
