#include "platform/base/DataFiles.h"

#include "platform/base/Application.h"
#include "platform/base/DataNode.h"

#include <array>
#include <filesystem>

namespace zephyrant {

namespace {

constexpr std::uintmax_t KiB = 1024;
constexpr std::uintmax_t MiB = 1024 * KiB;

struct Bound {
    std::string_view Extension;
    std::uintmax_t Bytes;
};

/// Each at least 25 times the largest file of its kind that the game ships, so that the data can grow for a long time
/// before one is reached; a file beyond them is damage, not data.
constexpr std::array Bounds{
    // Texts, templates, scenes, catalogues, graphs, animations, themes: the largest is ItemDescriptors.xml, 38 KiB.
    Bound{".xml", 1 * MiB},
    // Levels: the largest is 18 KiB.
    Bound{".tmx", 4 * MiB},
    // The largest shader is 2.3 KiB.
    Bound{".vert", 256 * KiB},
    Bound{".frag", 256 * KiB},
    // The largest font is 167 KiB; a font for scripts of thousands of letters is several MiB.
    Bound{".ttf", 32 * MiB},
    // The longest piece of music is 418 KiB; a piece ten times as long still fits.
    Bound{".ogg", 16 * MiB},
    // The largest atlas page packs to 1.4 MiB, and the index of all sprites is 234 KiB.
    Bound{".page", 64 * MiB},
    Bound{".index", 8 * MiB},
    // The window's icon is 4 KiB.
    Bound{".png", 1 * MiB},
};

/// The largest walk over the shipped data, over the templates, meets 356 entries in folders at most 3 deep: a modder's
/// data can grow many times over before a bound is reached.
constexpr WalkBounds DataWalk{.MostDepth = 32, .MostEntries = 10'000};

/// Whatever else the data holds, such as a text file that the resources name.
constexpr std::uintmax_t OtherBytes = 1 * MiB;

template <class Read>
auto AsDataError(std::string_view relativePath, Read&& read) {
    try {
        return read();
    } catch (...) {
        RethrowAsDataError(relativePath);
    }
}

} // namespace

void RethrowAsDataError(std::string_view relativePath) {
    try {
        throw;
    } catch (const UnreadableFile& error) {
        throw DataError(fmt::format("{}: {}", relativePath, error.Reason));
    } catch (const std::bad_alloc&) {
        throw DataError(fmt::format("{}: there is not enough memory to read it", relativePath));
    }
}

std::uintmax_t MostDataBytes(std::string_view relativePath) {
    const std::string extension = std::filesystem::path(relativePath).extension().string();
    for (const Bound& bound : Bounds)
        if (bound.Extension == extension)
            return bound.Bytes;
    return OtherBytes;
}

std::optional<std::string> ReadDataFile(std::string_view relativePath) {
    return AsDataError(relativePath,
                       [&] { return ReadRegularFile(DataPath(relativePath), MostDataBytes(relativePath)); });
}

std::vector<std::string> ListDataFiles(std::string_view folder, std::string_view extension) {
    try {
        return ListFiles(DataPath(folder), extension, DataPath(""), DataWalk);
    } catch (const UnreadableFile& error) {
        throw DataError(
            fmt::format("{}: {}", error.Path.lexically_relative(DataPath("")).generic_string(), error.Reason));
    }
}

std::optional<RegularFile> OpenDataFile(std::string_view relativePath) {
    return AsDataError(relativePath,
                       [&] { return RegularFile::Open(DataPath(relativePath), MostDataBytes(relativePath)); });
}

} // namespace zephyrant
