#include "support/ApplicationTest.h"

#include "platform/base/DataLimits.h"

#include <fstream>

#ifdef __SANITIZE_ADDRESS__
/// Keeps the graphics driver loaded. Unloading it would leave what its globals point to looking like a leak.
extern "C" int dlclose(void*) {
    return 0;
}

/// Keeps the leak checker from following __tls_get_addr. Following it, GCC 12's checker guesses where each loaded
/// library's thread-local block ends: a block that begins 16 bytes past a page boundary it takes for one after glibc
/// 2.19's header. glibc now puts these blocks on the heap, so what it reads there is the allocator's own header, and at
/// exit it scans the nonsense range made of that and crashes. The graphics driver's block lands there at about one
/// place in 256, fixed by what a test allocated before it opened a window, so an unrelated edit can make a drawing test
/// crash at exit every time. Being heap blocks, they are still scanned, so no leak is missed or made up.
extern "C" const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}
#endif

namespace zephyrant {

namespace fs = std::filesystem;

namespace {

/// Turns a link to a folder into a real folder of links, so that files can be put beside the linked ones.
void Unshare(const fs::path& folder) {
    if (!fs::is_symlink(folder)) {
        fs::create_directory(folder);
        return;
    }
    const fs::path original = fs::canonical(folder);
    fs::remove(folder);
    fs::create_directory(folder);
    for (const auto& entry : fs::directory_iterator(original))
        fs::create_symlink(entry.path(), folder / entry.path().filename());
}

} // namespace

ApplicationTest::ApplicationTest() {
    using namespace std::chrono;
    Options = {.DataFolder = folder_.Path() / "data",
               .ProfileFolder = folder_.Path() / "profile",
               .Seed = 1,
               .StartTime = sys_days(year(2030) / January / 1)};
    fs::create_directory_symlink(ProgramFolder() / "data", Options.DataFolder);
    fs::create_directory(Options.ProfileFolder);
    Start();
}

ApplicationTest::~ApplicationTest() {
    Stop();
    for (const std::string& error : errors_)
        ADD_FAILURE() << "unexpected error: " << error;
}

fs::path ApplicationTest::SourceFolder() {
    // The build's data folder links back to it.
    return fs::canonical(ProgramFolder() / "data/scenes").parent_path().parent_path();
}

void ApplicationTest::Restart() {
    if (application_)
        application_->Quit();
    Stop();
    Start();
}

void ApplicationTest::Stop() {
    application_.reset();
}

void ApplicationTest::Start() {
    application_ = std::make_unique<Application>(Options);
    const auto record = [this](LogLevel level, std::string_view message) {
        messages_.emplace_back(message);
        if (level == LogLevel::Error)
            errors_.emplace_back(message);
    };
    application_->Logged.Subscribe(record).Detach();
}

void ApplicationTest::WriteData(std::string_view relativePath, std::string_view content) {
    RemoveData(relativePath);
    std::ofstream(Options.DataFolder / relativePath, std::ios::binary) << content;
}

void ApplicationTest::WriteTemplateChain(std::string_view name, int length, int held, int nested) {
    for (int link = 0; link < length; ++link) {
        std::string next;
        for (int copy = 0; copy < held; ++copy)
            next += fmt::format("<Object template='{}/{}'/>", name, link + 1);
        std::string wrapped = next;
        for (int level = 0; level <= nested; ++level)
            wrapped = "<Object>" + wrapped + "</Object>";
        WriteData(fmt::format("templates/{}/{}.xml", name, link), wrapped);
    }
    WriteData(fmt::format("templates/{}/{}.xml", name, length), "<Object/>");
}

std::string ApplicationTest::LongestOutline() {
    std::string outline = "0,0;4,0";
    for (std::size_t point = 2; point < MostOutlinePoints; ++point)
        outline +=
            fmt::format(";{},{}", 4 - static_cast<double>(point) * 0.004, 0.5 + 0.1 * static_cast<double>(point % 2));
    return outline;
}

void ApplicationTest::RemoveData(std::string_view relativePath) {
    fs::path path = Options.DataFolder;
    for (const fs::path& step : fs::path(relativePath)) {
        Unshare(path);
        path /= step;
    }
    fs::remove(path);
}

void ApplicationTest::RunFrames(int count) {
    for (int i = 0; i < count; ++i)
        application_->RunFrame(FrameSeconds);
}

void ApplicationTest::RunSeconds(double seconds) {
    RunFrames(static_cast<int>(std::lround(seconds / FrameSeconds)));
}

bool ApplicationTest::RunUntil(const std::function<bool()>& condition, double seconds) {
    for (double elapsed = 0; elapsed < seconds; elapsed += FrameSeconds) {
        if (condition())
            return true;
        RunFrames();
    }
    return condition();
}

} // namespace zephyrant
