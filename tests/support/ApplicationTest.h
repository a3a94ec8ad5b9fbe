#pragma once

#include "platform/base/Application.h"
#include "platform/base/Files.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace zephyrant {

/// A running application with a profile folder of its own. Its data folder shows the shipped data, with the test's own
/// files laid over it. The test fails on any logged error that it has not taken.
class ApplicationTest : public testing::Test {
protected:
    static constexpr double FrameSeconds = 1.0 / 60;

    ApplicationTest();
    ~ApplicationTest() override;

    /// The checkout that the tests were built from.
    static std::filesystem::path SourceFolder();

    Application& App() { return *application_; }
    /// Quits and starts a new application on the same folders, with `Options` as they are now.
    void Restart();
    /// Ends the application, for a fixture whose members must outlive it.
    void Stop();

    /// Adds or replaces a data file, e.g. "templates/Crate.xml". The shipped file is not touched.
    void WriteData(std::string_view relativePath, std::string_view content);
    /// Takes a data file away, as WriteData would replace it.
    void RemoveData(std::string_view relativePath);
    /// Templates that make templates: "<name>/0" to "<name>/<length>", each but the last holding `held` copies of the
    /// next within `nested` objects of its own, and all on one line.
    void WriteTemplateChain(std::string_view name, int length, int held, int nested = 0);
    /// The points of an outline as long as one may be, as a `Points` field gives them: a comb four units wide and less
    /// than one high, anticlockwise, that never crosses itself.
    static std::string LongestOutline();

    void RunFrames(int count = 1);
    void RunSeconds(double seconds);
    /// Runs frames until the condition holds; false if it does not within the time.
    [[nodiscard]] bool RunUntil(const std::function<bool()>& condition, double seconds = 10);

    /// The errors logged since the last call, which then count as expected.
    std::vector<std::string> TakeErrors() { return std::exchange(errors_, {}); }
    /// Everything logged so far, at any level.
    const std::vector<std::string>& Messages() const { return messages_; }

    ApplicationOptions Options;

private:
    void Start();

    TemporaryFolder folder_;
    std::vector<std::string> errors_;
    std::vector<std::string> messages_;
    std::unique_ptr<Application> application_;
};

} // namespace zephyrant
