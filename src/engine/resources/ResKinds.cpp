/*
 * Answers the questions about kinds that need the enum's names, the registry's settings or the
 * type table. A kind finds its type through its enumerator's name, and the way back compares the
 * type with that of each kind in turn.
 */
#include "engine/resources/ResKinds.h"

#include "engine/extensions/CollectionExtensions.h"
#include "engine/reflection/TypeOF.h"
#include "engine/resources/VelkResource.h"
#include "platform/base/Enum.h"

namespace zephyrant {

std::vector<std::string_view> ResKinds::NamesOf(std::span<const Res> kinds) {
    return ArrayExtensions::Select(kinds, [](Res res) { return EnumName(res); });
}

bool Extensions::IsToInclude(Res res) {
    return VelkResource::Instance() && ArrayExtensions::Contains(VelkResource::Instance()->ResToInclude, res);
}

bool Extensions::IsToExclude(Res res) {
    return VelkResource::Instance() && ArrayExtensions::Contains(VelkResource::Instance()->ResToExclude, res);
}

const std::type_info* Extensions::ToSystemType(Res res) {
    return TypeOF::Find(EnumName(res));
}

Res Extensions::ToResType(const std::type_info& type) {
    // Every kind in ResTypes needs a type under its name, since the pointer is dereferenced here.
    return ArrayExtensions::First(ResKinds::ResTypes, [&type](Res res) { return *ToSystemType(res) == type; });
}

} // namespace zephyrant
