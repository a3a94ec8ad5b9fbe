#pragma once

#include "engine/resources/ResKinds.h"
#include "engine/resources/ResourceLists.h"

#include <functional>

namespace zephyrant {

class AudioClip;

/// The registry of named resources. The registry itself exists only inside the editor; the running game reads its
/// player-side copy, the ReleaseDatabase.
class VelkResource : public ResKinds {
public:
    /// Where an editing tool keeps the registry, below the data folder. Without the file, it starts empty.
    static constexpr std::string_view AssetPath = "editor/VelkResource.xml";

    VelkResource();

    /// The value of that kind under exactly that key, or T's default when there is none. Res tells each kind's type;
    /// asking for another throws std::bad_any_cast.
    template <class T>
    static T Find(Res res, std::string_view name) {
        std::any value = Find(res, name);
        return value.has_value() ? std::any_cast<T>(std::move(value)) : T{};
    }

    static std::any Find(Res res, std::string_view name);
    /// Null outside the editor.
    static VelkResource* Instance();
    /// Empty outside the editor.
    static std::vector<KeyValue> GetResources(Res type);

    // Editing. Outside the editor there is no registry: these change nothing and find nothing.

    /// False while the game plays, for None and for a key that the kind has. Throws as KeyValue::Checked does.
    static bool Add(Res res, std::string name, std::any value);
    /// Removes the entries and keeps the settings.
    static void Clear();
    /// A copy of each kind's entries, in the order of ResTypes.
    static std::vector<std::pair<Res, std::vector<KeyValue>>> Resources();
    static bool Contains(Res res, std::string_view name);
    static bool TrueForAny(Res res, const std::function<bool(const KeyValue&)>& predicate);
    static int Count(Res res);
    static int TotalResource();
    /// The entries whose asset is missing.
    static int MissingResource();
    static AudioClip FindSound(std::string_view name);
    /// Logs the declaration of a list for each kind.
    static void FieldDeclarationCode();

    /// In the editor, look up in the player-side copy instead of these lists.
    bool UseReleaseDatabase = false;
    ResourceLists Lists;
    /// What the editing tool scans.
    std::vector<Res> ResToInclude;
    std::vector<Res> ResToExclude{ResTypes.begin(), ResTypes.end()};
    std::vector<std::string> PathsToInclude;
    std::vector<std::string> PathsToExclude;

    static void Describe(auto& type) {
        type.Field("UseReleaseDatabase", &VelkResource::UseReleaseDatabase);
        type.Field("Entries", &VelkResource::Lists);
        type.Field("ResToInclude", &VelkResource::ResToInclude);
        type.Field("ResToExclude", &VelkResource::ResToExclude);
        type.Field("PathsToInclude", &VelkResource::PathsToInclude);
        type.Field("PathsToExclude", &VelkResource::PathsToExclude);
    }
};

} // namespace zephyrant
