#pragma once

#include "engine/host/Singleton.h"
#include "engine/resources/ResourceLists.h"

namespace zephyrant {

/// The player-side copy of the registry, from which the running game reads every entry. What code fetches from it is
/// data that the game needs: the start reads each asset that the shipped copy names.
class ReleaseDatabase : public Singleton<ReleaseDatabase> {
public:
    static constexpr std::string_view PrebaName = "VelkResourcePrefab";

    ResourceLists Lists;

    static void Describe(auto& type) {
        Component::Describe(type);
        type.Field("Entries", &ReleaseDatabase::Lists);
    }

    /// Makes the copy from its template at the first lookup, unless a scene holds one.
    static std::any Find(Res res, std::string_view name);
    static std::vector<KeyValue> GetResources(Res type) { return Instance().Lists.Entries(type); }

    /// The build step: a new copy of the editor's registry, for the tool to store as the template.
    static SceneObject& CreateTemplate();
    /// Appends, also when the key is there already. Throws as KeyValue::Checked does.
    static void Add(Res res, std::string name, std::any value);

private:
    static bool FindTemplate();
};

} // namespace zephyrant
