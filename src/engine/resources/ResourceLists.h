#pragma once

#include "engine/resources/Res.h"

#include <any>
#include <map>
#include <vector>

namespace zephyrant {

struct DataNode;

/// An entry of the registry.
struct KeyValue {
    std::string Key;
    /// Of the kind's type; empty for an asset that is missing.
    std::any Value;

    /// Throws std::bad_any_cast unless the value is of the kind's type. Only a text or an asset may be missing.
    static KeyValue Checked(Res kind, std::string key, std::any value);
    bool IsMissing() const { return !Value.has_value(); }
};

/// An ordered list of entries for each kind: the layout that the registry and its player-side copy share.
class ResourceLists {
public:
    /// From one element for each entry, named as its kind: <Sound key="Sounds/Bite"/>. The attribute `value` holds the
    /// value or names the asset, and is the key when left out. An asset that does not exist makes a missing entry.
    static ResourceLists Read(const DataNode& node);

    const std::vector<KeyValue>& Entries(Res kind) const;
    /// Appends, also when the key is there already.
    void Add(Res kind, KeyValue entry);
    void Clear() { lists_.clear(); }

    /// The value of the first entry with exactly that key; empty when there is none.
    std::any Find(Res kind, std::string_view key) const;

private:
    std::map<Res, std::vector<KeyValue>> lists_;
};

} // namespace zephyrant
