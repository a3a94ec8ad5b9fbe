#pragma once

#include "platform/render/Screenshot.h"

#include <chrono>
#include <memory>
#include <string>

struct SDL_Window;
union SDL_Event;

namespace zephyrant {

class Batcher;

struct WindowOptions {
    std::string Title;
    /// A PNG file. One that cannot be read leaves the window without an icon.
    std::string Icon;
    bool Fullscreen = false;
    /// Needs no display and shows nothing; for Capture.
    bool Offscreen = false;
};

/// The application's one window and its OpenGL ES context. The loop around it is PollEvents, a frame of the
/// application, Draw, Present.
class Window {
public:
    /// Opens at the size of the Screen and stays open until the application ends. Throws std::runtime_error with one
    /// line for the player when there is no display or no OpenGL ES 3.0, or a shader cannot be compiled.
    static Window& Open(const WindowOptions& options);
    /// Connects to the display, as Open does if nothing has yet. Throws as Open does.
    static void StartVideo(bool offscreen = false);
    /// Tells the player of a fault in a box of its own, and waits until it is closed; for a program that has no
    /// terminal to tell it on. Does nothing where there is no display.
    static void ShowFault(const std::string& title, const std::string& message);

    explicit Window(const WindowOptions& options);
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    ~Window();

    /// Passes the waiting events on. Closing asks the application to quit; minimising pauses it.
    void PollEvents();
    void Draw();
    /// Shows what was drawn and waits until the next frame is due.
    void Present();
    /// Draws and reads the picture back.
    Screenshot Capture();

private:
    using SteadyClock = std::chrono::steady_clock;

    void Create(const WindowOptions& options);
    void Close();
    void MeasureScreen();
    void Handle(SDL_Event& event);

    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    std::unique_ptr<Batcher> batcher_;
    bool hasVsync_ = false;
    SteadyClock::time_point frameDue_;
};

} // namespace zephyrant
