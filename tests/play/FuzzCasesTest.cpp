/*
 * Feeds the files kept under tools/fuzz/cases, in the folder named after a reader, to that reader
 * again, so that inputs kept from fuzzing are read in the ordinary tests too.
 */
#include "fuzz/Readers.h"
#include "support/SceneTest.h"

namespace zephyrant {
namespace {

using FuzzCases = SceneTest;

TEST_F(FuzzCases, EveryKeptInputIsReadOrProperlyRefused) {
    PrepareFuzzedReaders();
    // With no readers the loop would check nothing and the test would still pass.
    ASSERT_FALSE(FuzzedReaders().empty());
    for (const FuzzedReader& reader : FuzzedReaders()) {
        const std::filesystem::path kept = SourceFolder() / "tools/fuzz/cases" / reader.Name;
        EXPECT_FALSE(std::filesystem::is_empty(kept)) << reader.Name << " keeps no input to start from";
        for (const auto& file : std::filesystem::directory_iterator(kept))
            EXPECT_NO_THROW(reader.Read(*ReadFile(file.path()))) << file.path();
    }
}

} // namespace
} // namespace zephyrant
