/*
 * Forks a child and talks to it over two pipes, one for commands and one for answers. Each message
 * is a 32-bit length followed by its bytes, and the two sides take turns: Run sends one command
 * and blocks until its answer is read.
 */
#include "support/SecondProcess.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <stdexcept>

namespace zephyrant {

namespace {

/// A length, then the text.
bool Send(int to, const std::string& text) {
    const auto size = static_cast<std::uint32_t>(text.size());
    return write(to, &size, sizeof size) == sizeof size &&
           write(to, text.data(), text.size()) == static_cast<ssize_t>(text.size());
}

bool Receive(int from, std::string& text) {
    std::uint32_t size = 0;
    if (read(from, &size, sizeof size) != sizeof size)
        return false;
    text.assign(size, '\0');
    // A read from a pipe may give fewer bytes than were asked for, so the loop goes on from where
    // the last one stopped.
    for (std::size_t done = 0; done < size;) {
        const ssize_t count = read(from, text.data() + done, size - done);
        if (count <= 0)
            return false;
        done += static_cast<std::size_t>(count);
    }
    return true;
}

} // namespace

SecondProcess::SecondProcess(const std::function<void()>& setUp,
                             std::function<std::string(const std::string& command)> step) {
    int commands[2];
    int answers[2];
    if (pipe(commands) != 0 || pipe(answers) != 0)
        throw std::runtime_error("no pipe for a second process");
    child_ = fork();
    if (child_ < 0)
        throw std::runtime_error("no second process");
    if (child_ == 0) {
        // While the child held a writing end of its own command pipe, its read would never see the
        // end of the file.
        close(commands[1]);
        close(answers[0]);
        setUp();
        for (std::string command; Receive(commands[0], command);)
            if (!Send(answers[1], step(command)))
                break;
        // _exit skips the destructors of statics and the atexit handlers inherited from the
        // parent.
        _exit(0);
    }
    close(commands[0]);
    close(answers[1]);
    commands_ = commands[1];
    answers_ = answers[0];
}

SecondProcess::~SecondProcess() {
    // Must come before waitpid: the closed pipe is what ends the child's loop.
    close(commands_);
    close(answers_);
    waitpid(child_, nullptr, 0);
}

std::string SecondProcess::Run(const std::string& command) {
    std::string answer;
    if (!Send(commands_, command) || !Receive(answers_, answer))
        throw std::runtime_error("the second process has ended");
    return answer;
}

} // namespace zephyrant
