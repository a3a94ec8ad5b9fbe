// The operations of VelkResource with which the editor fills and checks the registry.
#include "engine/resources/VelkResource.h"

#include "engine/editor/Editor.h"
#include "engine/extensions/CollectionExtensions.h"
#include "platform/audio/AudioClip.h"
#include "platform/scene/TypeBuilder.h"

namespace zephyrant {

VelkResource::VelkResource() {
    if (std::filesystem::exists(DataPath(AssetPath)))
        ReadFields(*this, DataNode::Load(AssetPath));
}

std::vector<std::pair<Res, std::vector<KeyValue>>> VelkResource::Resources() {
    if (!Instance())
        return {};
    // Kinds without entries are included too, each with an empty list.
    return ArrayExtensions::Select(ResTypes, [](Res res) { return std::pair(res, GetResources(res)); });
}

bool VelkResource::Add(Res res, std::string name, std::any value) {
    // Contains is asked before the value is checked, so a key that is already there gives false
    // even when the new value has the wrong type.
    if (!Editor::IsEditMode() || res == Res::None || Contains(res, name))
        return false;
    // Instance() is dereferenced without a test, which relies on edit mode existing only inside
    // the editor.
    Instance()->Lists.Add(res, KeyValue::Checked(res, std::move(name), std::move(value)));
    return true;
}

void VelkResource::Clear() {
    if (VelkResource* registry = Instance())
        registry->Lists.Clear();
}

bool VelkResource::TrueForAny(Res res, const std::function<bool(const KeyValue&)>& predicate) {
    return Instance() && ListExtensions::TrueForAny(Instance()->Lists.Entries(res), predicate);
}

bool VelkResource::Contains(Res res, std::string_view name) {
    return TrueForAny(res, [name](const KeyValue& entry) { return entry.Key == name; });
}

int VelkResource::Count(Res res) {
    // Missing entries count as well.
    return Instance() ? static_cast<int>(Instance()->Lists.Entries(res).size()) : 0;
}

int VelkResource::TotalResource() {
    int total = 0;
    for (const Res res : ResTypes)
        total += Count(res);
    return total;
}

int VelkResource::MissingResource() {
    int missing = 0;
    // Only assets are looked at, although a text may lack its value too. With three sounds, one of
    // them missing, TotalResource gives three and this gives one.
    for (const Res res : AssetResTypes)
        missing += static_cast<int>(std::ranges::count_if(GetResources(res), &KeyValue::IsMissing));
    return missing;
}

AudioClip VelkResource::FindSound(std::string_view name) {
    // Goes straight to the registry's lists, so UseReleaseDatabase has no effect here, unlike in
    // Find.
    const std::any sound = Instance() ? Instance()->Lists.Find(Res::Sound, name) : std::any();
    // A missing sound and an unknown key both give a default clip.
    return sound.has_value() ? std::any_cast<AudioClip>(sound) : AudioClip();
}

void VelkResource::FieldDeclarationCode() {
    for (const Res res : ResTypes)
        Log::Info("std::vector<{0}Resource> m{0}; // stored, hidden in the inspector", EnumName(res));
}

} // namespace zephyrant
