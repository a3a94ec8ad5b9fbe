/*
 * Runs the bake_art program as a separate process, spoils the entries it left in its cache, and
 * checks that the next run still succeeds with the same output, byte for byte.
 */
#include "platform/base/Files.h"

#include "support/ApplicationTest.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

namespace zephyrant {
namespace {

namespace fs = std::filesystem;

class BakeArtTest : public ApplicationTest {
protected:
    bool Bake() {
        // The quotes keep a path with spaces in one piece for the shell.
        const std::string command =
            fmt::format("'{}' '{}' '{}' '{}'", (ProgramFolder() / "bake_art").string(), Output().string(),
                        Cache().string(), (SourceFolder() / "tests/art").string());
        return std::system(command.c_str()) == 0;
    }

    /// Every file of the output, with its bytes.
    std::map<std::string, std::string> Baked() {
        // Sorted by name, so two bakes compare equal whatever order the folder lists its files in.
        std::map<std::string, std::string> files;
        for (const fs::path& file : fs::directory_iterator(Output()))
            files[file.filename().string()] = ReadFile(file).value_or("");
        return files;
    }

    fs::path Output() const { return Folder.Path() / "out"; }
    fs::path Cache() const { return Folder.Path() / "cache"; }

    TemporaryFolder Folder;
};

TEST_F(BakeArtTest, ADamagedCacheEntryIsBakedAgain) {
    ASSERT_TRUE(Bake());
    const auto sound = Baked();
    const std::pair<const char*, std::function<std::string(std::string)>> damages[] = {
        {"emptied", [](const std::string&) { return ""; }},
        {"cut short", [](const std::string& bytes) { return bytes.substr(0, bytes.size() / 2); }},
        {"scribbled on",
         [](std::string bytes) {
             // Flipping bits, unlike writing a fixed value, is sure to change the byte. The entry
             // must not be empty.
             bytes[bytes.size() / 2] ^= 0x55;
             return bytes;
         }},
        // A frame header that declares a terabyte.
        {"given a huge size",
         [](std::string bytes) { return bytes.replace(4, 9, std::string("\xe4\0\0\0\0\0\x01\0\0", 9)); }},
    };
    // The cache is kept between rounds, so each damage is done to entries that the previous bake
    // has had to make sound again.
    for (const auto& [damage, damaged] : damages) {
        for (const fs::path& entry : fs::directory_iterator(Cache()))
            if (entry.extension() == ".sheet" || entry.extension() == ".atlas")
                WriteFileDurably(entry, damaged(ReadFile(entry).value_or("")));
        EXPECT_TRUE(Bake()) << damage;
        EXPECT_EQ(Baked(), sound) << damage;
    }
}

} // namespace
} // namespace zephyrant
