/*
 * Damages a copy of the shipped sprite index or of a page, writes it where the library reads its
 * data, and expects a DataError that names the file and what is wrong in it. Faults in the index
 * itself have to surface while a SpriteLibrary is constructed. A page file that is too small for
 * its declared size surfaces later, when RequirePage reads it. Two of the tests build their files
 * byte by byte, so they depend on the order in which the index is encoded and on the layout of a
 * packed frame.
 */
#include "platform/base/DataNode.h"
#include "platform/render/SpriteLibrary.h"
#include "support/ApplicationTest.h"

#include <sys/resource.h>

namespace zephyrant {
namespace {

using testing::HasSubstr;

/// The sprites of the tests, on one page.
constexpr std::string_view TestIndex = "atlases/tests/sprites.index";

class AtlasIndexTest : public ApplicationTest {
protected:
    // Decoded once for each test, before anything is overwritten. The tests change copies, so this
    // stays a sound starting point.
    AtlasIndexTest() : Shipped(atlas::Decode<atlas::Index>(ReadFile(DataPath(TestIndex)).value())) {}

    void WriteIndex(atlas::Index index) { WriteData(TestIndex, atlas::Encode(index)); }

    /// The most memory that this process has held so far, in bytes.
    static std::size_t MostMemory() {
        // On Linux ru_maxrss counts KiB. It is a peak and never falls, so the difference between
        // two readings tells how far the peak has grown, not what is held now.
        rusage usage{};
        getrusage(RUSAGE_SELF, &usage);
        return static_cast<std::size_t>(usage.ru_maxrss) * 1024;
    }

    /// One frame of RLE blocks, a few KiB, that unpacks to that many bytes of nothing.
    static std::string FrameOfNothing(std::uint64_t bytes) {
        constexpr std::uint32_t Block = 128 * 1024;
        // The length is given because the bytes are data, not text. The size follows in eight
        // bytes, lowest first.
        std::string frame("\x28\xb5\x2f\xfd\xe0", 5);
        for (int i = 0; i < 8; ++i)
            frame += static_cast<char>(bytes >> (8 * i));
        // The size must be a whole multiple of Block, since left is unsigned and would wrap past
        // zero instead of ending the loop.
        for (std::uint64_t left = bytes; left > 0; left -= Block) {
            // The lowest bit marks the last block, the 2 makes it a run of one byte, and the
            // block's size starts at bit 3. Three bytes of header and the repeated zero make four
            // bytes a block, so 64 MiB takes 512 blocks and 13 + 2048 = 2061 bytes.
            const std::uint32_t header = (Block << 3) | 2 | (left <= Block ? 1 : 0);
            frame += {static_cast<char>(header), static_cast<char>(header >> 8), static_cast<char>(header >> 16), '\0'};
        }
        return frame;
    }

    atlas::Index Shipped;
};

// Each was taken: the game drew black, hung, took gigabytes, or failed at a theme that named the sprite.
TEST_F(AtlasIndexTest, APageOrSpriteThatDeclaresWhatItCannotHoldIsRefusedWithTheIndexAndTheEntry) {
    // Damage labels a failure, Apply spoils a copy of the index, and Says is a fragment that the
    // error's message must contain.
    struct Case {
        const char* Damage;
        std::function<void(atlas::Index&)> Apply;
        const char* Says;
    };
    // Spoils all the sprites alike, so the expected message does not depend on which of them is
    // checked first.
    const auto everySprite = [](auto change) {
        return [change](atlas::Index& index) {
            for (atlas::SpriteRecord& sprite : index.Sprites)
                change(sprite);
        };
    };
    const Case cases[] = {
        {"a page larger than any device holds", [](atlas::Index& index) { index.Pages[0].Width = 60000; },
         "atlases/tests/sprites.index: page 0, Test-"},
        {"a page of 16,384 texels on a side",
         [](atlas::Index& index) { index.Pages[0].Width = index.Pages[0].Height = 16384; },
         "16384 by 16384 texels is not from 1 to 8192 on a side"},
        {"a page of no texels", [](atlas::Index& index) { index.Pages[0].Height = 0; }, "is not from 1 to 8192"},
        {"a page that climbs out of the atlases", [](atlas::Index& index) { index.Pages[0].File = "../icon.png"; },
         "page 0, \"../icon.png\": a page is named by a file beside its index"},
        {"a page in another folder", [](atlas::Index& index) { index.Pages[0].File = "tests/Test-0.page"; },
         "a page is named by a file beside its index"},
        {"a page of no name", [](atlas::Index& index) { index.Pages[0].File.clear(); }, "page 0, \"\""},
        {"a page named for its folder", [](atlas::Index& index) { index.Pages[0].File = ".."; }, "page 0, \"..\""},
        {"a sprite on a page that is not there", everySprite([](auto& sprite) { sprite.Page = 9999; }),
         "atlases/tests/sprites.index: sprite \"Test/"},
        {"a sprite placed outside its page",
         everySprite([](auto& sprite) { sprite.Place.Left += 5000, sprite.Place.Right += 5000; }), "its place, 50"},
        {"a sprite of no place", everySprite([](auto& sprite) { sprite.Place.Right = sprite.Place.Left; }),
         "does not lie within its page"},
        {"a row a millionth of a pixel wide", everySprite([](auto& sprite) { sprite.Shape.Width = 1e-6f; }),
         "are less than a pixel"},
        {"a piece 1e30 pixels wide", everySprite([](auto& sprite) { sprite.Shape.Width = 1e30f; }),
         "are not all numbers from -65536 to 65536 pixels"},
        {"a height that is no number", everySprite([](auto& sprite) { sprite.Shape.Height = std::nanf(""); }),
         "are not all numbers"},
        {"a sprite far from its pivot", everySprite([](auto& sprite) { sprite.Shape.Left = -1e6f; }),
         "are not all numbers"},
        {"a texel drawn a thousand pixels wide",
         everySprite([](auto& sprite) { sprite.Shape.Width = 1000.0f * static_cast<float>(sprite.Place.Width()); }),
         "not within 16 times its place"},
        {"a border wider than its sprite", everySprite([](auto& sprite) { sprite.Shape.Border[0] = 1e4f; }),
         "its border (10000"},
        {"a negative border", everySprite([](auto& sprite) { sprite.Shape.Border[3] = -1; }), "its border"},
        {"a patch beyond its sprite", everySprite([](auto& sprite) {
             // One texel more than the sprite is high, the smallest step beyond its lower edge.
             sprite.Detailed.push_back({0, 0, 1, static_cast<std::uint16_t>(sprite.Place.Height() + 1)});
         }),
         "a detailed patch, 0 to 1 across"},
        {"a solid patch of nothing", everySprite([](auto& sprite) {
             // Left equals right and top equals bottom, so the patch has no area although it may
             // lie within the sprite.
             sprite.Solid.push_back({3, 3, 3, 3});
         }),
         "a solid patch, 3 to 3 across"},
        {"a smooth corner brighter than it is opaque", everySprite([](auto& sprite) {
             // Full red at zero opacity cannot occur where colour is already multiplied by
             // opacity. The patch itself is one ordinary texel, which leaves the corner as the
             // fault.
             sprite.Smooth.push_back({{0, 0, 1, 1}, {{{255, 0, 0, 0}}}});
         }),
         "has a corner of more colour than opacity"},
    };
    for (const Case& test : cases) {
        // A fresh copy for each case, so that damages do not add up and hide one another's
        // messages.
        atlas::Index damaged = Shipped;
        test.Apply(damaged);
        WriteIndex(damaged);
        EXPECT_THAT([] { SpriteLibrary library; }, testing::ThrowsMessage<DataError>(HasSubstr(test.Says)))
            << test.Damage;
    }
}

// Each sprite was made, 1.24 GB of them, before the bytes were found to hold fewer.
TEST_F(AtlasIndexTest, ACountThatTheBytesCannotHoldIsRefusedBeforeItTakesMemory) {
    std::string bytes = atlas::Encode(Shipped);
    // The pages are encoded ahead of the sprites, so the length of the pages alone is the offset
    // of the sprite count.
    const std::size_t spriteCount = atlas::Encode(Shipped.Pages).size();
    // The resize below leaves one byte for each claimed sprite. Comparing the count with the
    // number of bytes left, at one byte each, would therefore not be enough to refuse it.
    const std::uint32_t claimed = 8'300'000;
    std::memcpy(bytes.data() + spriteCount, &claimed, sizeof claimed);
    // As many bytes as the count, in a file of the most that an index may have.
    bytes.resize(spriteCount + sizeof claimed + claimed);
    WriteData(TestIndex, bytes);
    // Read after the big string and the file are made, so that their own 8 MB are not held against
    // the library.
    const std::size_t before = MostMemory();
    EXPECT_THAT([] { SpriteLibrary library; }, testing::ThrowsMessage<DataError>(HasSubstr(
                                                   "atlases/tests/sprites.index: the baked art is cut short")));
    // 128 MiB comes to about 16 bytes for each claimed sprite, far less than making the records
    // would take.
    EXPECT_LT(MostMemory() - before, std::size_t{128} << 20);
}

// A page given as 16,384 texels on a side, behind 32 KiB, loaded the level at 1.16 GB.
TEST_F(AtlasIndexTest, APageWhoseFileCannotHoldWhatTheIndexDeclaresIsRefusedWhereItIsRead) {
    atlas::Index damaged = Shipped;
    // 4096 is within the limit of 8192, so the index is accepted and the page gets as far as being
    // read.
    damaged.Pages[0].Width = damaged.Pages[0].Height = 4096;
    // Puts the sprite that is looked up below on the damaged page, whichever page it was on
    // before.
    for (atlas::SpriteRecord& sprite : damaged.Sprites)
        sprite.Page = 0;
    WriteIndex(damaged);
    const std::string page = "atlases/tests/" + damaged.Pages[0].File;
    // Four bytes a texel make 64 MiB, exactly what the index declares. The file is refused for its
    // own small size, not because it unpacks to the wrong amount.
    WriteData(page, FrameOfNothing(std::uint64_t{4096} * 4096 * 4));
    // Constructed outside the expectation: here the index has to load without an error.
    SpriteLibrary library;
    EXPECT_THAT([&] { library.RequirePage(library.Find("Test/Shapes/Quarters")); },
                testing::ThrowsMessage<DataError>(
                    HasSubstr(page + ": its 2061 bytes cannot hold the 4096 by 4096 texels that the index declares")));
}

} // namespace
} // namespace zephyrant
