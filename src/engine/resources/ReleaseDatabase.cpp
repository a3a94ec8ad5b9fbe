/*
 * Serves lookups in the running game from a scene object made from a stored template, and builds
 * that object from the editor's registry. FindTemplate makes sure that an instance exists before
 * Find reads its lists. CreateTemplate works the other way: it removes existing instances, creates
 * a new one and copies the registry's entries into it through Add. ReadShippedCopy goes through
 * the fields of the same template directly, without making the component.
 */
#include "engine/resources/ReleaseDatabase.h"

#include "engine/host/Debugger.h"
#include "engine/resources/ResKinds.h"
#include "engine/resources/VelkResource.h"
#include "platform/audio/AudioClip.h"
#include "platform/base/NeededData.h"
#include "platform/scene/SceneLibrary.h"
#include "platform/scene/Template.h"
#include "platform/scene/TypeBuilder.h"

namespace zephyrant {

ZEPHYRANT_COMPONENT(ReleaseDatabase);

namespace {

/// Every asset that the shipped copy names is there, and each template is built as a trial.
void ReadShippedCopy() {
    const auto& stored = Service<SceneLibrary>().GetTemplate(ReleaseDatabase::PrebaName);
    for (const ComponentDefinition& part : stored->Components) {
        const DataNode* entries =
            part.Type->Type == typeid(ReleaseDatabase) ? part.Fields.FindChild("Entries") : nullptr;
        if (!entries)
            continue;
        for (const DataNode& element : entries->Children) {
            // Read walks the children of a node, so the element is wrapped in a node of its own.
            // The result holds just this entry, which is why front() is valid below for an asset
            // kind.
            const ResourceLists lists = ResourceLists::Read(DataNode{.Children = {element}});
            const Res kind = ParseValue<Res>(element.Name);
            // The same fallback as in ResourceLists::Read: without a value, the key names the
            // file.
            const std::string file = element.Get("value", element.Get("key"));
            if (!Extensions::IsAssetResource(kind))
                continue;
            // Says why a sound that is there cannot be read.
            if (kind == Res::Sound)
                element.Where.Blame(file, [&] { AudioClip::Parse(file); });
            if (lists.Entries(kind).front().IsMissing())
                element.Fail(fmt::format("{} is missing or empty", file));
            if (kind == Res::Template)
                element.Where.Blame(file, [&] { Template::Parse(file); });
        }
    }
}

const bool RegistryIsNeeded = NeededData::Add(ReadShippedCopy);

} // namespace

std::any ReleaseDatabase::Find(Res res, std::string_view name) {
    // The order matters: None must not create the copy, and Instance() is used only once
    // FindTemplate has found or made one.
    return res != Res::None && FindTemplate() ? Instance().Lists.Find(res, name) : std::any();
}

SceneObject& ReleaseDatabase::CreateTemplate() {
    // A copy made by an earlier lookup would destroy the new one and take every entry a second time.
    while (!IsMissingInScene())
        Instance().Object().DestroyNow();
    SceneObject& object = SceneObject::Create(std::string(PrebaName));
    object.AddComponent<ReleaseDatabase>();
    // Entries keep their order within a kind, so a lookup by first match gives the same entry in
    // the copy as in the registry.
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
    // A failed search is not remembered, so the next lookup searches and logs again.
    const Template stored = Template::Find(PrebaName);
    if (stored)
        stored.Instantiate();
    else
        Debugger::LogError("ReleaseDatabase prefab is not created !");
    return static_cast<bool>(stored);
}

} // namespace zephyrant
