#include "platform/render/SpriteLibrary.h"

#include "platform/base/Application.h"
#include "platform/base/DataFiles.h"
#include "platform/base/DataNode.h"
#include "platform/device/Heap.h"
#include "platform/render/AtlasChecks.h"

// For the frame header, which libzstd exports.
#define ZSTD_STATIC_LINKING_ONLY
#include <zstd.h>

#include <future>

namespace zephyrant {
namespace {

/// Rows unpacked at a time, so that a page is never in memory twice.
constexpr int StripRows = 32;

std::string AtlasFile(std::string_view file) {
    return fmt::format("atlases/{}", file);
}

/// A page that cannot be read, or whose bytes cannot hold the texels that it is declared to have, is unpacked from
/// nothing, and so told as damaged where it is drawn: it was whole when the scene that draws it was read.
std::string ReadPage(const atlas::PageRecord& page) {
    try {
        std::string bytes = ReadDataFile(AtlasFile(page.File)).value_or("");
        return CanHold(bytes.size(), page) ? bytes : "";
    } catch (const DataError&) {
        return "";
    }
}

/// Whether the graphics device can hold a page of that size; as far as can be told, without a window.
bool FitsTheDevice(const atlas::PageRecord& page) {
    const std::optional<int> side = Texture::LargestSide();
    return !side || std::max(page.Width, page.Height) <= *side;
}

/// Why a page that the graphics device cannot hold is not drawn, naming its file.
std::string TooLargeForTheDevice(const atlas::PageRecord& page) {
    return fmt::format("{}: at {} by {} texels, it is larger than the graphics device can hold ({})",
                       AtlasFile(page.File), page.Width, page.Height, *Texture::LargestSide());
}

void AppendIndex(atlas::Index& whole, const std::filesystem::path& file) {
    try {
        auto part = atlas::Decode<atlas::Index>(ReadDataFile(AtlasFile(file.string())).value_or(""));
        CheckIndex(part);
        for (atlas::PageRecord& page : part.Pages)
            page.File = (file.parent_path() / page.File).string();
        whole.Append(std::move(part));
    } catch (const DataError&) {
        throw;
    } catch (const std::runtime_error& error) {
        throw DataError(fmt::format("atlases/{}: {}", file.string(), error.what()));
    }
}

using Decompressor = std::unique_ptr<ZSTD_DCtx, decltype(&ZSTD_freeDCtx)>;

/// Whether the file holds one compressed frame of that many bytes, to its last byte: the frame's header and the headers
/// of its blocks tell it, so that a page cut short is found without reading or unpacking the rest.
bool IsWholeFrame(const RegularFile& file, unsigned long long bytes) {
    constexpr std::uintmax_t BlockHeaderSize = 3;
    constexpr std::uintmax_t ChecksumSize = 4;
    const std::uintmax_t size = file.Size();
    const std::string header = file.Read(0, ZSTD_FRAMEHEADERSIZE_MAX);
    ZSTD_frameHeader frame{};
    if (size == 0 || ZSTD_getFrameHeader(&frame, header.data(), header.size()) != 0 || frame.frameContentSize != bytes)
        return false;
    for (std::uintmax_t at = frame.headerSize; at < size;) {
        const std::string block = file.Read(at, BlockHeaderSize);
        if (block.size() < BlockHeaderSize)
            return false;
        const auto byte = [&](int i) { return static_cast<unsigned>(static_cast<unsigned char>(block[i])); };
        const unsigned value = byte(0) | (byte(1) << 8) | (byte(2) << 16);
        const bool isLast = (value & 1) != 0;
        const unsigned type = (value >> 1) & 3;
        const std::uintmax_t contentSize = type == 1 ? 1 : value >> 3; // a run of one byte is stored as that byte
        at += BlockHeaderSize + contentSize;
        if (type == 3 || at > size)
            return false;
        if (isLast)
            return at + (frame.checksumFlag ? ChecksumSize : 0) == size;
    }
    return false;
}

bool Unpack(const std::string& packed, Texture& texture) {
    const Decompressor stream(ZSTD_createDCtx(), ZSTD_freeDCtx);
    ZSTD_inBuffer input{packed.data(), packed.size(), 0};
    std::vector<atlas::Texel> strip;
    for (int row = 0; row < texture.Height(); row += StripRows) {
        const int rows = std::min(StripRows, texture.Height() - row);
        strip.resize(static_cast<std::size_t>(rows) * texture.Width());
        ZSTD_outBuffer output{strip.data(), strip.size() * sizeof(atlas::Texel), 0};
        while (output.pos < output.size) {
            const std::size_t progress = input.pos + output.pos;
            if (ZSTD_isError(ZSTD_decompressStream(stream.get(), &output, &input)) ||
                input.pos + output.pos == progress)
                return false;
        }
        texture.Write(0, row, texture.Width(), rows, strip.data());
    }
    return true;
}

} // namespace

/// A whole page unpacked on another thread. This thread allocates all that it uses: what a thread frees that another
/// took stays in the other's part of the heap.
class SpriteLibrary::Unpacking {
public:
    Unpacking(std::string packed, int width, int height)
        : packed_(std::move(packed)), width_(width), height_(height),
          texels_(std::make_unique_for_overwrite<atlas::Texel[]>(static_cast<std::size_t>(width) * height)),
          decompressor_(ZSTD_createDCtx(), ZSTD_freeDCtx), isWhole_(std::async(std::launch::async, [this] {
              const std::size_t size = static_cast<std::size_t>(width_) * height_ * sizeof(atlas::Texel);
              return ZSTD_decompressDCtx(decompressor_.get(), texels_.get(), size, packed_.data(), packed_.size()) ==
                     size;
          })) {}

    /// Waits for the texels; false when the page is damaged.
    bool WriteTo(Texture& texture) {
        if (!isWhole_.get())
            return false;
        texture.Write(0, 0, width_, height_, texels_.get());
        return true;
    }

private:
    std::string packed_;
    int width_;
    int height_;
    std::unique_ptr<atlas::Texel[]> texels_;
    Decompressor decompressor_;
    /// Last, so that the thread ends before what it uses goes.
    std::future<bool> isWhole_;
};

SpriteLibrary::SpriteLibrary() {
    for (const std::string& name : ListDataFiles("atlases", ".index"))
        AppendIndex(index_, name + ".index");
    pages_.resize(index_.Pages.size());
    for (const atlas::SpriteRecord& record : index_.Sprites) {
        const Sprite sprite(&record);
        byName_.emplace(record.Name, sprite);
        byId_[std::string(sprite.Id())].push_back(sprite);
    }
}

Sprite SpriteLibrary::Find(std::string_view name) const {
    const auto found = byName_.find(name);
    return found == byName_.end() ? Sprite() : found->second;
}

void SpriteLibrary::RequirePage(Sprite sprite) {
    Page& page = pages_.at(sprite.Record()->Page);
    if (page.IsKnownWhole)
        return;
    const atlas::PageRecord& record = index_.Pages[sprite.Record()->Page];
    const auto texels = static_cast<unsigned long long>(record.Width) * record.Height * sizeof(atlas::Texel);
    const std::optional<RegularFile> file = OpenDataFile(AtlasFile(record.File));
    bool isWhole = false;
    try {
        isWhole = file && IsWholeFrame(*file, texels);
    } catch (const UnreadableFile&) {
        // A page that cannot be read is as good as damaged.
    }
    if (!isWhole)
        throw DataError(fmt::format("{} is missing or damaged", AtlasFile(record.File)));
    if (!CanHold(file->Size(), record))
        throw DataError(fmt::format("{}: its {} bytes cannot hold the {} by {} texels that the index declares",
                                    AtlasFile(record.File), file->Size(), record.Width, record.Height));
    if (!FitsTheDevice(record))
        throw DataError(TooLargeForTheDevice(record));
    page.IsKnownWhole = true;
}

std::span<const Sprite> SpriteLibrary::WithId(std::string_view id) const {
    const auto found = byId_.find(id);
    return found == byId_.end() ? std::span<const Sprite>() : found->second;
}

Rect SpriteLibrary::UvOf(Sprite sprite) const {
    const atlas::TexelBox& place = sprite.Record()->Place;
    const atlas::PageRecord& page = index_.Pages.at(sprite.Record()->Page);
    const Vec2 size(page.Width, page.Height);
    return {Vec2(place.Left, place.Bottom) / size, Vec2(place.Right, place.Top) / size};
}

SpriteLibrary::~SpriteLibrary() = default;

void SpriteLibrary::UnpackAhead(Sprite sprite) {
    if (!UnpacksAhead || !sprite)
        return;
    Page& page = pages_.at(sprite.Record()->Page);
    if (page.Loaded || page.Ahead)
        return;
    const atlas::PageRecord& record = index_.Pages[sprite.Record()->Page];
    page.IdleFrames = 0;
    // What cannot be unpacked is told as damaged when it is drawn; a page too large for the device is not read for it.
    if (!FitsTheDevice(record))
        return;
    std::string packed = ReadPage(record);
    if (packed.empty())
        return;
    try {
        page.Ahead = std::make_unique<Unpacking>(std::move(packed), record.Width, record.Height);
    } catch (const std::system_error&) {
        // With no thread to spare, the page is unpacked when it is drawn.
    }
}

const Texture& SpriteLibrary::PageOf(Sprite sprite) {
    Page& page = pages_.at(sprite.Record()->Page);
    page.IdleFrames = 0;
    if (!page.Loaded) {
        const atlas::PageRecord& record = index_.Pages[sprite.Record()->Page];
        if (!FitsTheDevice(record)) {
            // Drawn as nothing, rather than as a texture that the device refuses.
            page.Loaded.emplace(1, 1, TextureFormat::Color);
            Log::Error("{}", TooLargeForTheDevice(record));
            return *page.Loaded;
        }
        Texture& texture = page.Loaded.emplace(record.Width, record.Height, TextureFormat::Color);
        const bool isUnpacked =
            page.Ahead ? std::exchange(page.Ahead, nullptr)->WriteTo(texture) : Unpack(ReadPage(record), texture);
        if (!isUnpacked)
            Log::Error("atlases/{} is missing or damaged", record.File);
    }
    return *page.Loaded;
}

void SpriteLibrary::AgePages() {
    for (Page& page : pages_)
        if ((page.Loaded || page.Ahead) && ++page.IdleFrames > PageLifetime) {
            page.Loaded.reset();
            page.Ahead.reset();
        }
    // Unpacking a page leaves free memory behind too.
    if (const int count = LoadedPageCount(); count != std::exchange(lastPageCount_, count))
        Heap::Trim();
}

int SpriteLibrary::LoadedPageCount() const {
    return static_cast<int>(std::ranges::count_if(pages_, [](const Page& page) { return page.Loaded.has_value(); }));
}

} // namespace zephyrant
