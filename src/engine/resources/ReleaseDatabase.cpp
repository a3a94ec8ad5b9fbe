#include "engine/resources/ReleaseDatabase.h"

#include "engine/host/Debugger.h"
#include "engine/resources/VelkResource.h"
#include "platform/scene/Template.h"
#include "platform/scene/TypeBuilder.h"

namespace zephyrant {

ZEPHYRANT_COMPONENT(ReleaseDatabase);

std::any ReleaseDatabase::Find(Res res, std::string_view name) {
    return res != Res::None && FindTemplate() ? Instance().Lists.Find(res, name) : std::any();
}

SceneObject& ReleaseDatabase::CreateTemplate() {
    // A copy made by an earlier lookup would destroy the new one and take every entry a second time.
    while (!IsMissingInScene())
        Instance().Object().DestroyNow();
    SceneObject& object = SceneObject::Create(std::string(PrebaName));
    object.AddComponent<ReleaseDatabase>();
    for (const auto& [res, entries] : VelkResource::Resources())
        for (const KeyValue& entry : entries)
            Add(res, entry.Key, entry.Value);
    return object;
}

void ReleaseDatabase::Add(Res res, std::string name, std::any value) {
    Instance().Lists.Add(res, KeyValue::Checked(res, std::move(name), std::move(value)));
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
