// bake_art OUTPUT CACHE ART: turns the SVG sheets below the folder ART into atlas pages and
// their index in OUTPUT. CACHE remembers drawn sheets and packed atlases by their contents.
#include "Packing.h"
#include "SvgSheet.h"
#include "bake/WholeFile.h"

#include <fmt/format.h>
#include <zstd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <sstream>

namespace zephyrant::bake {
namespace {

namespace fs = std::filesystem;

constexpr int CompressionLevel = 7;
/// The atlas of a sheet that is only there to be recoloured by others.
constexpr std::string_view NoAtlas = "None";

struct Sheet {
    // Serves to name the sheet in error messages and stays out of the key, so moving the art
    // folder does not make cached sheets stale.
    fs::path File;
    std::string Name, Svg;

    // A change to the format version, the name or the resolved SVG gives another key, and with it
    // another cache file name. Entries are therefore not updated in place: the old one is no
    // longer asked for and goes with the leftovers.
    std::string Key() const { return fmt::format("{}\n{}\n{}", atlas::Version, Name, Svg); }
};

std::string Read(const fs::path& file) {
    std::ifstream stream(file, std::ios::binary);
    if (!stream)
        throw std::runtime_error("cannot read " + file.string());
    // An empty file gives an empty string, not an error.
    return (std::ostringstream() << stream.rdbuf()).str();
}

enum class Checksum : bool { Without, With };

/// A cache entry has a checksum, so that damage is found when it is read; the pages are as the game reads them.
std::string Compress(const void* bytes, std::size_t size, Checksum checksum) {
    // zstd returns sizes and error codes in the same size_t, so each result passes through here
    // before it is used as a size.
    const auto check = [](std::size_t result) {
        if (ZSTD_isError(result))
            throw std::runtime_error(fmt::format("cannot compress: {}", ZSTD_getErrorName(result)));
        return result;
    };
    const std::unique_ptr<ZSTD_CCtx, decltype(&ZSTD_freeCCtx)> context(ZSTD_createCCtx(), ZSTD_freeCCtx);
    if (!context)
        throw std::bad_alloc();
    check(ZSTD_CCtx_setParameter(context.get(), ZSTD_c_compressionLevel, CompressionLevel));
    check(ZSTD_CCtx_setParameter(context.get(), ZSTD_c_checksumFlag, checksum == Checksum::With));
    // The bound is the worst case for incompressible input; the string is cut to the real size
    // afterwards.
    std::string packed(ZSTD_compressBound(size), '\0');
    packed.resize(check(ZSTD_compress2(context.get(), packed.data(), packed.size(), bytes, size)));
    return packed;
}

/// Nothing unless `packed` is one whole frame that expands to the size it declares. Expands piece by piece, so that a
/// damaged size costs no memory.
std::optional<std::string> Expand(std::string_view packed) {
    // Compress goes through ZSTD_compress2, which by default writes the content size into the
    // frame, so a frame without one is turned down.
    const unsigned long long size = ZSTD_getFrameContentSize(packed.data(), packed.size());
    if (size == ZSTD_CONTENTSIZE_UNKNOWN || size == ZSTD_CONTENTSIZE_ERROR)
        return std::nullopt;
    const std::unique_ptr<ZSTD_DCtx, decltype(&ZSTD_freeDCtx)> context(ZSTD_createDCtx(), ZSTD_freeDCtx);
    if (!context)
        return std::nullopt;
    ZSTD_inBuffer input{packed.data(), packed.size(), 0};
    std::string bytes;
    // The decoder returns 0 once the frame is complete and flushed; the 1 only lets the loop
    // begin.
    for (std::size_t left = 1; left != 0;) {
        const std::size_t start = bytes.size();
        bytes.resize(start + ZSTD_DStreamOutSize());
        ZSTD_outBuffer output{bytes.data() + start, ZSTD_DStreamOutSize(), 0};
        left = ZSTD_decompressStream(context.get(), &output, &input);
        bytes.resize(start + output.pos);
        // All input is used up and there is still room for output, yet the decoder wants more: the
        // frame was cut short.
        const bool isStuck = input.pos == input.size && output.pos < output.size && left != 0;
        // Checked after each piece, so the string outgrows the declared size by at most one piece
        // before this gives up.
        if (ZSTD_isError(left) || isStuck || bytes.size() > size)
            return std::nullopt;
    }
    // Bytes that follow the frame count as damage too, as does a frame that ends before its
    // declared size.
    if (input.pos != input.size || bytes.size() != size)
        return std::nullopt;
    return bytes;
}

std::string Digest(const std::string& key) {
    return fmt::format("{:016x}", std::hash<std::string>()(key));
}

/// Nothing when the entry is missing or damaged: either way it is baked again.
template <class Record>
std::optional<Record> ReadCached(const fs::path& file, bool isPacked) {
    // A missing entry is normal, but one that exists and cannot be opened makes Read throw and
    // ends the bake, since that call lies outside the try below.
    if (!fs::exists(file))
        return std::nullopt;
    std::optional<std::string> bytes = Read(file);
    if (isPacked)
        bytes = Expand(*bytes);
    if (!bytes)
        return std::nullopt;
    try {
        return atlas::Decode<Record>(*bytes);
    } catch (const std::runtime_error&) {
        return std::nullopt;
    }
}

// Puts the file's name in front of the message of a runtime_error; other exceptions pass
// unchanged. Work may return nothing, as in AddFolder, or a value, as in SpritesOf.
auto Blaming(const fs::path& file, auto work) {
    try {
        return work();
    } catch (const std::runtime_error& error) {
        throw std::runtime_error(fmt::format("{}: {}", file.string(), error.what()));
    }
}

// AddFolder groups the resolved sheets by atlas, then Bake turns each group into pages and an
// index. Work is reused at two levels: a whole atlas if none of its sheets changed, otherwise each
// unchanged sheet. Every file that this run needs is noted in kept_, and what is not noted there
// is deleted at the end.
class Baker {
public:
    Baker(fs::path output, fs::path cache) : output_(std::move(output)), cache_(std::move(cache)) {
        fs::create_directories(output_);
        fs::create_directories(cache_);
    }

    void AddFolder(const fs::path& folder) {
        // The set sorts the paths. Sheets thus come in the same order whatever order the file
        // system lists them in, which the atlas key in IndexOf depends on.
        const std::set<fs::path> files(fs::recursive_directory_iterator(folder), {});
        for (const auto& file : files) {
            if (file.extension() != ".svg")
                continue;
            Blaming(file, [&] {
                const auto readBeside = [&](const std::string& path) { return Read(file.parent_path() / path); };
                const std::string svg = ResolveSheet(Read(file), readBeside);
                // ART/ui/Button.svg becomes "ui/Button", with forward slashes on every platform.
                const auto name = file.lexically_relative(folder).replace_extension().generic_string();
                if (const auto atlasName = AtlasOfSheet(svg); atlasName != NoAtlas)
                    atlases_[atlasName].push_back({file, name, svg});
            });
        }
    }

    void Bake() {
        atlas::Index whole;
        for (const auto& [name, sheets] : atlases_)
            whole.Append(IndexOf(name, sheets));
        // The index is written after the pages it names, which IndexOf has either found in place
        // or made.
        WriteWhole(Keep(output_ / atlas::IndexFile), atlas::Encode(whole));
        for (const auto& page : whole.Pages)
            Keep(output_ / page.File);
        // Has to come last, when kept_ is complete. A bake that throws earlier deletes nothing.
        RemoveLeftovers();
    }

private:
    fs::path Keep(const fs::path& file) { return *kept_.insert(file).first; }
    // Asking for the name also keeps the file. IndexOf asks for every sheet, even when the atlas
    // itself is cached, so the drawn sheets survive for the day when one of their neighbours
    // changes.
    fs::path CacheOf(const Sheet& sheet) { return Keep(cache_ / (Digest(sheet.Key()) + ".sheet")); }

    atlas::Index IndexOf(const std::string& name, const std::vector<Sheet>& sheets) {
        // The names of the sheet entries already stand for their contents, so joining them makes a
        // key that changes with any sheet, and with their number or order.
        std::string key;
        for (const auto& sheet : sheets)
            key += CacheOf(sheet).filename().string();
        const std::string stem = fmt::format("{}-{}", name, Digest(key));
        const fs::path cached = Keep(cache_ / (stem + ".atlas"));
        if (auto index = ReadCached<atlas::Index>(cached, false)) {
            // The index lies in the cache but its pages lie in the output folder, which may have
            // been emptied since. One missing page is enough to pack the atlas again.
            const auto isBaked = [&](const auto& page) { return fs::exists(output_ / page.File); };
            if (std::all_of(index->Pages.begin(), index->Pages.end(), isBaked))
                return std::move(*index);
        }
        auto index = Pack(stem, sheets);
        // Written after Pack has written the pages, so an interrupted run does not leave an index
        // that is ahead of them.
        WriteWhole(cached, atlas::Encode(index));
        return index;
    }

    atlas::Index Pack(const std::string& stem, const std::vector<Sheet>& sheets) {
        std::vector<LooseSprite> sprites;
        for (const auto& sheet : sheets) {
            for (auto& sprite : SpritesOf(sheet))
                sprites.push_back(std::move(sprite));
        }
        atlas::Index index;
        // PackPages also fills in the page and place of each record, so the records may be moved
        // into the index only after this call.
        for (const auto& page : PackPages(sprites)) {
            // The number is the count of pages so far, from 0, which matches the page numbers that
            // PackPages gives the sprites. The stem carries the digest, so changed art gets new
            // file names.
            const auto file = fmt::format("{}-{}.page", stem, index.Pages.size());
            // The file holds bare texels; width and height are found only in the index.
            WriteWhole(output_ / file,
                       Compress(page.Texels.data(), page.Texels.size() * sizeof(atlas::Texel), Checksum::Without));
            index.Pages.push_back({file, page.Width, page.Height});
        }
        for (auto& sprite : sprites)
            index.Sprites.push_back(std::move(sprite.Record));
        return index;
    }

    std::vector<LooseSprite> SpritesOf(const Sheet& sheet) {
        const fs::path cached = CacheOf(sheet);
        if (auto sprites = ReadCached<std::vector<LooseSprite>>(cached, true))
            return std::move(*sprites);
        auto sprites = Blaming(sheet.File, [&] { return DrawSheet(sheet.Name, sheet.Svg); });
        // Encoded before packing, while page and place are still unset: those depend on the other
        // sheets of the atlas, and this entry must not.
        const auto bytes = atlas::Encode(sprites);
        WriteWhole(cached, Compress(bytes.data(), bytes.size(), Checksum::With));
        return sprites;
    }

    void RemoveLeftovers() const {
        const std::set<fs::path> ours{".page", ".sheet", ".atlas", ".partial"};
        for (const auto& folder : {output_, cache_}) {
            // The listing is complete before the first removal, so no folder is changed while it
            // is being read. Files with other extensions are left alone.
            for (const auto& file : std::set<fs::path>(fs::directory_iterator(folder), {})) {
                if (ours.contains(file.extension()) && !kept_.contains(file))
                    fs::remove(file);
            }
        }
    }

    fs::path output_, cache_;
    std::map<std::string, std::vector<Sheet>> atlases_;
    // Paths are compared as written. That works because both Keep and the folder listing build
    // them from output_ and cache_.
    std::set<fs::path> kept_;
};

} // namespace
} // namespace zephyrant::bake

int main(int argc, char** argv) {
    if (argc != 4) {
        fmt::print(stderr, "usage: bake_art OUTPUT CACHE ART\n");
        return 2;
    }
    try {
        zephyrant::bake::Baker baker(argv[1], argv[2]);
        baker.AddFolder(argv[3]);
        baker.Bake();
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "bake_art: {}\n", error.what());
        return 1;
    }
}
