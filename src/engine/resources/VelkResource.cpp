/*
 * Decides where a lookup goes: to the editor's registry, or to ReleaseDatabase when there is no
 * registry or UseReleaseDatabase is set.
 */
#include "engine/resources/VelkResource.h"

#include "engine/resources/ReleaseDatabase.h"

namespace zephyrant {

std::any VelkResource::Find(Res res, std::string_view name) {
    const VelkResource* registry = Instance();
    return registry && !registry->UseReleaseDatabase ? registry->Lists.Find(res, name)
                                                     : ReleaseDatabase::Find(res, name);
}

VelkResource* VelkResource::Instance() {
    return Application::Current().IsEditor() ? &Service<VelkResource>() : nullptr;
}

// Reads the registry's own lists even while UseReleaseDatabase sends Find elsewhere.
std::vector<KeyValue> VelkResource::GetResources(Res type) {
    const VelkResource* registry = Instance();
    return registry ? registry->Lists.Entries(type) : std::vector<KeyValue>();
}

} // namespace zephyrant
