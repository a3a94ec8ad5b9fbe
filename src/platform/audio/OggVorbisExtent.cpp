#include "platform/audio/OggVorbisExtent.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace zephyrant {
namespace {

constexpr std::string_view PageStart{"OggS\0", 5};
constexpr std::size_t PageHeaderSize = 27;
constexpr std::size_t GranuleOffset = 6;
constexpr std::size_t FlagsOffset = 5;
constexpr unsigned char ContinuedPacket = 1;
constexpr std::size_t SegmentCountOffset = 26;
constexpr unsigned char LastLacing = 255;

/// A Vorbis identification: its packet type and name, then the version, the channels, the rate, three bit rates and
/// the two block sizes as powers of two in one byte.
constexpr std::string_view Identification{"\x01vorbis", 7};
constexpr std::size_t RateOffset = 12;
constexpr std::size_t BlockSizesOffset = 28;
/// Decoders refuse a block longer than 2^13 samples.
constexpr int LongestBlockPower = 13;

std::uint64_t LittleEndian(std::string_view bytes) {
    std::uint64_t value = 0;
    for (std::size_t i = 0; i < bytes.size(); ++i)
        value |= std::uint64_t{static_cast<unsigned char>(bytes[i])} << (8 * i);
    return value;
}

struct Page {
    std::uint64_t Granule = 0;
    bool StartsPacket = false;
    /// Packets that end on it.
    int EndedPackets = 0;
    std::string_view Body;
};

/// The page whose header starts at `at`, or nothing when its header or its segment table is cut short. Its body may be.
std::optional<Page> PageAt(std::string_view bytes, std::size_t at) {
    if (bytes.size() - at < PageHeaderSize)
        return std::nullopt;
    const std::string_view header = bytes.substr(at, PageHeaderSize);
    const auto segments = static_cast<std::size_t>(static_cast<unsigned char>(header[SegmentCountOffset]));
    if (bytes.size() - at - PageHeaderSize < segments)
        return std::nullopt;
    const std::string_view lacing = bytes.substr(at + PageHeaderSize, segments);
    Page page;
    page.Granule = LittleEndian(header.substr(GranuleOffset, 8));
    page.StartsPacket = (static_cast<unsigned char>(header[FlagsOffset]) & ContinuedPacket) == 0;
    std::size_t bodySize = 0;
    for (const char value : lacing) {
        bodySize += static_cast<unsigned char>(value);
        page.EndedPackets += static_cast<unsigned char>(value) < LastLacing;
    }
    page.Body = bytes.substr(at + PageHeaderSize + segments, bodySize);
    return page;
}

} // namespace

std::optional<OggVorbisExtent> MeasureOggVorbis(std::string_view bytes) {
    if (!bytes.starts_with(PageStart))
        return std::nullopt;
    const std::optional<Page> first = PageAt(bytes, 0);
    if (!first || !first->Body.starts_with(Identification) || first->Body.size() <= BlockSizesOffset)
        return std::nullopt;

    // Every place where a page starts is looked at, also within others: a decoder that finds one damaged looks for the
    // next from the byte after its start.
    double lowestRate = std::numeric_limits<double>::infinity(), highestRate = 0;
    int blockPower = 0;
    std::uint64_t packets = 0;
    std::optional<Page> last;
    for (std::size_t at = 0; (at = bytes.find(PageStart, at)) != std::string_view::npos; ++at) {
        const std::optional<Page> page = PageAt(bytes, at);
        if (!page)
            continue;
        packets += static_cast<std::uint64_t>(page->EndedPackets);
        if (page->StartsPacket && page->Body.starts_with(Identification) && page->Body.size() > BlockSizesOffset) {
            const auto rate = static_cast<double>(LittleEndian(page->Body.substr(RateOffset, 4)));
            const auto powers = static_cast<unsigned char>(page->Body[BlockSizesOffset]);
            lowestRate = std::min(lowestRate, rate);
            highestRate = std::max(highestRate, rate);
            blockPower = std::max({blockPower, powers & 0xf, powers >> 4});
        }
        last = page;
    }
    if (lowestRate <= 0)
        return std::nullopt;
    // A stream of longer blocks is refused by every decoder.
    const double longestPacket = std::ldexp(1.0, std::min(blockPower, LongestBlockPower) - 1);
    OggVorbisExtent extent;
    extent.MostSeconds = static_cast<double>(packets) * longestPacket / lowestRate;
    extent.Seconds = std::min(static_cast<double>(last->Granule) / lowestRate, extent.MostSeconds);
    extent.HighestRate = highestRate;
    return extent;
}

} // namespace zephyrant
