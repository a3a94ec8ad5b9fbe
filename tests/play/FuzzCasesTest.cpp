#include "fuzz/Readers.h"
#include "support/SceneTest.h"

namespace zephyrant {
namespace {

using FuzzCases = SceneTest;

TEST_F(FuzzCases, EveryKeptInputIsReadOrProperlyRefused) {
    PrepareFuzzedReaders();
    for (const FuzzedReader& reader : FuzzedReaders())
        for (const auto& file : std::filesystem::directory_iterator(SourceFolder() / "tools/fuzz/cases" / reader.Name))
            EXPECT_NO_THROW(reader.Read(*ReadFile(file.path()))) << file.path();
}

} // namespace
} // namespace zephyrant
