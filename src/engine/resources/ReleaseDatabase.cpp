#include "engine/resources/ReleaseDatabase.h"

#include "engine/host/Debugger.h"
#include "platform/scene/Template.h"
#include "platform/scene/TypeBuilder.h"

namespace zephyrant {

ZEPHYRANT_COMPONENT(ReleaseDatabase);

std::any ReleaseDatabase::Find(Res res, std::string_view name) {
    return res != Res::None && FindTemplate() ? Instance().Lists.Find(res, name) : std::any();
}

bool ReleaseDatabase::FindTemplate() {
    if (!IsMissingInScene())
        return true;
    const Template stored = Template::Find(PrebaName);
    if (stored)
        stored.Instantiate();
    else
        Debugger::LogError("ReleaseDatabase prefab is not created !");
    return static_cast<bool>(stored);
}

} // namespace zephyrant
