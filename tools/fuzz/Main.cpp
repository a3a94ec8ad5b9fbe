/*
 * Feeds each input from libFuzzer to the one reader named by an environment variable. The
 * application is built on the first input and kept for the whole process.
 */
#include "fuzz/Readers.h"
#include "platform/base/Application.h"
#include "platform/base/Files.h"

#include <cstdlib>

namespace zephyrant {
namespace {

/// One application serves every input, to keep them quick. A logged error is a finding.
class FuzzRun {
public:
    FuzzRun() : application_({.DataFolder = ProgramFolder() / "data", .ProfileFolder = profile_.Path()}) {
        const char* name = std::getenv("ZEPHYRANT_FUZZ_READER");
        for (const FuzzedReader& reader : FuzzedReaders())
            if (name && reader.Name == name)
                Reader = &reader;
        // Aborting makes the fuzzer record the current input as a crash. Subscribing before the
        // check below means that a missing reader also ends the process, before `Reader` is ever
        // followed.
        errors_ = application_.Logged.Subscribe([](LogLevel level, std::string_view message) {
            if (level == LogLevel::Error) {
                Log::Print(level, message);
                std::abort();
            }
        });
        if (!Reader)
            Log::Error("ZEPHYRANT_FUZZ_READER names no reader");
        PrepareFuzzedReaders();
    }

    const FuzzedReader* Reader = nullptr;

private:
    // Must stay above `application_`, which is constructed from its path and has to be destroyed
    // first.
    TemporaryFolder profile_;
    Application application_;
    Subscription errors_;
};

} // namespace
} // namespace zephyrant

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static zephyrant::FuzzRun run;
    run.Reader->Read({reinterpret_cast<const char*>(data), size});
    return 0;
}
