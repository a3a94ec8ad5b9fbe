#pragma once

#include <array>
#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

// What the art baker writes and the game reads. Both are built together, so records are stored
// as they lie in memory.
namespace zephyrant::atlas {

/// Lists every page and sprite; lies beside the pages, in the baked "atlases" folder or one below it.
inline constexpr std::string_view IndexFile = "sprites.index";
/// Raised whenever a record or the baker's output changes, so that everything is baked again.
inline constexpr std::uint32_t Version = 3;

/// Premultiplied red, green, blue and alpha.
using Texel = std::array<std::uint8_t, 4>;

/// A box of texels, y down, its far edges excluded.
struct TexelBox {
    std::uint16_t Left = 0, Top = 0, Right = 0, Bottom = 0;

    int Width() const { return Right - Left; }
    int Height() const { return Bottom - Top; }
};

/// A part of a sprite that four corner colours reproduce without reading the texture.
struct SmoothPatch {
    TexelBox Box;
    std::array<Texel, 4> Corners; ///< Top left, top right, bottom left, bottom right.
};

/// A sprite's measures in the pixels of its drawing, y down, around its pivot.
struct Measures {
    float Left = 0, Top = 0, Width = 0, Height = 0;
    std::array<float, 4> Border{}; ///< Nine-slice: left, top, right, bottom.
};

struct SpriteRecord {
    std::string Name;
    std::uint32_t Page = 0;
    TexelBox Place; ///< On the page. Patches count from its top left corner.
    Measures Shape;
    /// Together the patches cover all of the sprite that is not transparent.
    std::vector<SmoothPatch> Smooth;
    std::vector<TexelBox> Detailed;
    /// Detailed patches that are opaque, filtering included, so that they hide what lies behind them.
    std::vector<TexelBox> Solid;

    void Transfer(auto& archive) { archive(Name, Page, Place, Shape, Smooth, Detailed, Solid); }
};

/// A page's file holds its texels, top row first, as one Zstandard frame.
struct PageRecord {
    std::string File;
    std::int32_t Width = 0, Height = 0;

    void Transfer(auto& archive) { archive(File, Width, Height); }
};

struct Index {
    std::vector<PageRecord> Pages;
    std::vector<SpriteRecord> Sprites;

    void Append(Index other) {
        for (SpriteRecord& sprite : other.Sprites) {
            sprite.Page += static_cast<std::uint32_t>(Pages.size());
            Sprites.push_back(std::move(sprite));
        }
        Pages.insert(Pages.end(), other.Pages.begin(), other.Pages.end());
    }

    void Transfer(auto& archive) { archive(Pages, Sprites); }
};

/// Walks records in the order of their `Transfer`; `Stream` moves the bytes in one direction.
template <class Stream>
class Archive {
public:
    void operator()(auto&... values) { (Visit(values), ...); }

private:
    template <class T>
    void Visit(T& value) {
        auto& stream = static_cast<Stream&>(*this);
        if constexpr (std::is_trivially_copyable_v<T>) {
            stream.Move(&value, sizeof value);
        } else if constexpr (requires { value.Transfer(*this); }) {
            value.Transfer(*this);
        } else {
            auto count = static_cast<std::uint32_t>(value.size());
            Visit(count);
            if constexpr (std::is_trivially_copyable_v<typename T::value_type>) {
                stream.Expect(std::size_t{count} * sizeof value[0]);
                value.resize(count);
                stream.Move(value.data(), count * sizeof value[0]);
            } else {
                // Read one at a time, so that a count that the bytes left cannot hold takes no more memory than they.
                stream.Expect(count);
                for (std::uint32_t i = 0; i < count; ++i) {
                    if (i == value.size())
                        value.emplace_back();
                    Visit(value[i]);
                }
            }
        }
    }
};

struct Writer : Archive<Writer> {
    std::string Bytes;

    void Expect(std::size_t) {}
    void Move(const void* source, std::size_t size) {
        if (size > 0)
            Bytes.append(static_cast<const char*>(source), size);
    }
};

struct Reader : Archive<Reader> {
    std::string_view Bytes;

    void Expect(std::size_t size) const {
        if (size > Bytes.size())
            throw std::runtime_error("the baked art is cut short");
    }
    void Move(void* target, std::size_t size) {
        Expect(size);
        if (size > 0)
            std::memcpy(target, Bytes.data(), size);
        Bytes.remove_prefix(size);
    }
};

template <class Record>
std::string Encode(Record& record) {
    Writer writer;
    writer(Version, record);
    return std::move(writer.Bytes);
}

/// Throws std::runtime_error when the bytes are incomplete or of another version.
template <class Record>
Record Decode(std::string_view bytes) {
    Reader reader;
    reader.Bytes = bytes;
    std::uint32_t version = 0;
    reader(version);
    if (version != Version)
        throw std::runtime_error("the art was baked for another version");
    Record record;
    reader(record);
    return record;
}

} // namespace zephyrant::atlas
