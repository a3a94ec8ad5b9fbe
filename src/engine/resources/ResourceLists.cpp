/*
 * Parses registry entries from data nodes, checks values that code passes in, and looks entries up
 * by key. Read turns each element's name into a kind and its text into a std::any through ValueOf,
 * then stores the pair with Add; Find walks the same list from the front. An empty std::any stands
 * for a missing asset throughout, so an absent file becomes an entry and not an error.
 */
#include "engine/resources/ResourceLists.h"

#include "engine/resources/ResKinds.h"
#include "platform/audio/AudioClip.h"
#include "platform/base/Application.h"
#include "platform/base/DataFiles.h"
#include "platform/base/DataNode.h"
#include "platform/render/Font.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Template.h"

namespace zephyrant {

namespace {

template <class Asset>
std::any IfPresent(Asset asset) {
    // An asset that tests false becomes an empty any, which is what IsMissing looks for.
    return asset ? std::any(std::move(asset)) : std::any();
}

template <class File>
std::any FileIfPresent(const std::string& path) {
    // Checks only that the path exists; the contents are not read here.
    return std::filesystem::exists(DataPath(path)) ? std::any(File{path}) : std::any();
}

std::any ValueOf(Res kind, const std::string& text) {
    // clang-format off
    switch (kind) {
    case Res::String:
    // The document stays unparsed text here, and Find parses it.
    case Res::XmlDocument:       return text;
    case Res::Boolean:           return ParseValue<bool>(text);
    case Res::Color:             return ParseValue<Color>(text);
    case Res::Int32:             return ParseValue<int>(text);
    case Res::Sound:             return IfPresent(AudioClip::Find(text));
    case Res::Font:              return IfPresent(ParseEnum<FontFace>(text));
    case Res::Template:          return IfPresent(Template::Find(text));
    case Res::Sprite:            return IfPresent(Sprite::Find(text));
    case Res::TextFile:          return FileIfPresent<TextFile>(text);
    case Res::Animation:         return FileIfPresent<AssetFile<Res::Animation>>(text);
    case Res::Skin:              return FileIfPresent<AssetFile<Res::Skin>>(text);
    case Res::Material:          return FileIfPresent<AssetFile<Res::Material>>(text);
    case Res::Mesh:              return FileIfPresent<AssetFile<Res::Mesh>>(text);
    case Res::PhysicsMaterial3D: return FileIfPresent<AssetFile<Res::PhysicsMaterial3D>>(text);
    case Res::PhysicsMaterial2D: return FileIfPresent<AssetFile<Res::PhysicsMaterial2D>>(text);
    case Res::Shader:            return FileIfPresent<AssetFile<Res::Shader>>(text);
    case Res::Texture2D:         return FileIfPresent<AssetFile<Res::Texture2D>>(text);
    // Leaves the switch and ends in ThrowMalformed, so an element cannot be of this kind.
    case Res::None:              break;
    }
    // clang-format on
    ThrowMalformed(EnumName(kind), "a kind of resource");
}

} // namespace

std::string TextFile::Text() const {
    if (auto text = ReadDataFile(Path))
        return std::move(*text);
    throw DataError(Path + ": the file cannot be read");
}

KeyValue KeyValue::Checked(Res kind, std::string key, std::any value) {
    // An XML document is stored as its text and so is checked against the type of String.
    const std::type_info* type = Extensions::ToSystemType(kind == Res::XmlDocument ? Res::String : kind);
    const bool mayBeMissing = kind != Res::Boolean && kind != Res::Color && kind != Res::Int32;
    // The match is exact: a string literal under String arrives as const char* and throws. An
    // empty value passes for Sound but throws for Int32. For None the type is null and nothing is
    // checked.
    if (type && (value.has_value() ? value.type() != *type : !mayBeMissing))
        throw std::bad_any_cast();
    return {std::move(key), std::move(value)};
}

ResourceLists ResourceLists::Read(const DataNode& node) {
    ResourceLists lists;
    for (const DataNode& entry : node.Children) {
        entry.AllowOnly({"key", "value"});
        const std::string key = entry.Get("key");
        entry.Where.Blame(key, [&] {
            const Res kind = ParseValue<Res>(entry.Name);
            lists.Add(kind, {key, ValueOf(kind, entry.Get("value", key))});
        });
    }
    return lists;
}

const std::vector<KeyValue>& ResourceLists::Entries(Res kind) const {
    // A kind without entries has no list in the map. This shared empty one lets the function
    // return a reference all the same.
    static const std::vector<KeyValue> none;
    const auto list = lists_.find(kind);
    return list == lists_.end() ? none : list->second;
}

void ResourceLists::Add(Res kind, KeyValue entry) {
    // Entries of kind None are dropped silently.
    if (kind != Res::None)
        lists_[kind].push_back(std::move(entry));
}

std::any ResourceLists::Find(Res kind, std::string_view key) const {
    for (const KeyValue& entry : Entries(kind)) {
        if (entry.Key != key)
            continue;
        if (kind != Res::XmlDocument)
            return entry.Value;
        // Each lookup parses the text anew, so callers do not share a node. A missing value is
        // read as empty text, since any_cast would throw on an empty any.
        return std::optional(DataNode::FromText(entry.IsMissing() ? "" : std::any_cast<std::string>(entry.Value), key));
    }
    return {};
}

} // namespace zephyrant
