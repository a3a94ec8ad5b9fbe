#pragma once

#include <fmt/core.h>

#include <exception>
#include <string>
#include <string_view>

namespace zephyrant {

enum class LogLevel { Info, Warning, Error };

/// Messages go to the subscribers of `Application::Logged`, or to standard error when there are none.
/// An error is a defect: tests and play-throughs fail on it. Trouble that the game copes with is a warning.
namespace Log {

void Write(LogLevel level, std::string_view message);
/// Writes to standard error.
void Print(LogLevel level, std::string_view message);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
}

/// Runs `work` and logs what it throws as an error, so that the frame goes on.
template <class Work>
void Guard(Work&& work) {
    try {
        work();
    } catch (const std::exception& error) {
        Write(LogLevel::Error, error.what());
    }
}

} // namespace Log

} // namespace zephyrant
