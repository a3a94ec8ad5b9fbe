#pragma once

#include <sys/types.h>

#include <functional>
#include <string>

namespace zephyrant {

/// A copy of this process, forked when this is made, that runs each step it is sent and answers when it is done; so
/// that a test can play a second game beside its own, with a lock and files of its own, one step at a time. The copy
/// ends when this is destroyed, and never runs the test's own ending.
class SecondProcess {
public:
    /// In the copy, `setUp` runs first (to end the copy of this process's application, say), and then `step` once for
    /// every Run here, whose answer is what it gives.
    SecondProcess(const std::function<void()>& setUp, std::function<std::string(const std::string& command)> step);
    ~SecondProcess();
    SecondProcess(const SecondProcess&) = delete;
    SecondProcess& operator=(const SecondProcess&) = delete;

    /// Waits for the copy to have run the step. Throws when it has ended instead.
    std::string Run(const std::string& command);

private:
    pid_t child_ = -1;
    int commands_ = -1;
    int answers_ = -1;
};

} // namespace zephyrant
