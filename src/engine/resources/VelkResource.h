#pragma once

#include "engine/resources/ResourceLists.h"

namespace zephyrant {

/// The registry of named resources. The registry itself exists only inside the editor; the running game reads its
/// player-side copy, the ReleaseDatabase.
class VelkResource {
public:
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

    /// In the editor, look up in the player-side copy instead of these lists.
    bool UseReleaseDatabase = false;
    ResourceLists Lists;
};

} // namespace zephyrant
