#pragma once

#include <string>

namespace zephyrant {

/// The kind of a resource: plain values are negative, assets positive.
enum class Res {
    None = 0,
    String = -5,      ///< std::string
    Boolean = -4,     ///< bool
    Color = -3,       ///< Color
    Int32 = -2,       ///< int
    XmlDocument = -1, ///< Stored as std::string; a lookup gives a new std::optional<DataNode>.
    Animation = 1,
    Sound,    ///< AudioClip
    Font,     ///< std::optional<FontFace>
    Template, ///< Template
    Skin,
    Material,
    Mesh,
    PhysicsMaterial3D,
    PhysicsMaterial2D,
    Shader,
    Sprite,   ///< Sprite
    TextFile, ///< TextFile
    Texture2D,
};

/// An asset that is known only by its file below the data folder: the value of every kind with no type of its own.
template <Res Kind>
struct AssetFile {
    std::string Path;

    explicit operator bool() const { return !Path.empty(); }
    bool operator==(const AssetFile&) const = default;
};

struct TextFile {
    /// Below the data folder.
    std::string Path;

    explicit operator bool() const { return !Path.empty(); }
    bool operator==(const TextFile&) const = default;
    /// Throws DataError when the file cannot be read.
    std::string Text() const;
};

} // namespace zephyrant
