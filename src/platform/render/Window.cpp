/*
 * Brings up SDL video, a window and its OpenGL ES context, and keeps the Screen service in step
 * with them. The constructor runs StartVideo and then Create. In each turn of the loop PollEvents
 * corrects events and passes them on, Draw lets the Screen's listeners fill the batcher and
 * flushes it, and Present swaps buffers and paces the frames. Sizes flow one way: MeasureScreen
 * writes them to Screen, from which drawing, mouse conversion and Capture read them.
 */
#include "platform/render/Window.h"

#include "platform/base/Application.h"
#include "platform/render/Batcher.h"
#include "platform/render/RenderTarget.h"
#include "platform/render/Screen.h"
#include "platform/render/ShaderPrograms.h"
#include "platform/render/SpriteLibrary.h"
#include "platform/render/WindowEvents.h"
#include "platform/render/WindowIcon.h"

#include <GLES3/gl3.h>
#include <SDL.h>

#include <thread>

namespace zephyrant {
namespace {

constexpr int UsualRefreshRate = 60;
constexpr int LeastWidth = 320;
constexpr int LeastHeight = 240;
/// Some drivers accept vsync and never wait, so frames are capped even with it: a little above the display's rate,
/// which leaves a working vsync in charge.
constexpr double CapAboveVsync = 1.01;

// Quotes SDL's latest error, so call it before another SDL call can replace that text.
[[noreturn]] void Fail(std::string_view what) {
    throw std::runtime_error(fmt::format("{} ({})", what, SDL_GetError()));
}

/// Left to itself, SDL falls back on drivers that show nothing, and Wayland prints a complaint outside a session.
std::string DriversWorthTrying() {
    const bool mayHaveWayland = SDL_getenv("XDG_RUNTIME_DIR") || SDL_getenv("WAYLAND_DISPLAY");
    std::string drivers;
    for (int index = 0; index < SDL_GetNumVideoDrivers(); ++index) {
        const std::string_view name = SDL_GetVideoDriver(index);
        // Keeps SDL's own order, in which the hint's comma-separated names are tried. From
        // "wayland,x11,dummy", a process with neither variable set gets "x11".
        if (name != "offscreen" && name != "dummy" && name != "evdev" && (name != "wayland" || mayHaveWayland))
            drivers.append(drivers.empty() ? "" : ",").append(name);
    }
    return drivers;
}

} // namespace

Window& Window::Open(const WindowOptions& options) {
    return Application::Current().Provide(std::make_shared<Window>(options));
}

void Window::StartVideo(bool offscreen) {
    // Once video is up, a later call changes nothing, not even the choice of offscreen.
    if (SDL_WasInit(SDL_INIT_VIDEO) != 0)
        return;
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (offscreen) {
        // The hints must be set before video starts, as the driver is picked then. Override
        // priority beats even the environment variable.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    } else {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, DriversWorthTrying().c_str()); // The environment's own choice prevails.
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        Fail("There is no display to open a window on");
}

void Window::ShowFault(const std::string& title, const std::string& message) {
    // The box opens a connection of its own, which it cannot do beside the display's driver.
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), message.c_str(), nullptr);
}

Window::Window(const WindowOptions& options) {
    try {
        StartVideo(options.Offscreen);
        Create(options);
    } catch (...) {
        // A constructor that throws never reaches its destructor, so whatever was made so far is
        // released here. The null defaults of the members let Close cope with a half-built window.
        Close();
        throw;
    }
}

Window::~Window() {
    Close();
}

void Window::Create(const WindowOptions& options) {
    // SDL reads these attributes while creating the window and context, so they have to be set
    // first.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);

    auto& screen = Service<Screen>();
    const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                         (options.Fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    window_ = SDL_CreateWindow(options.Title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, screen.Width(),
                               screen.Height(), flags);
    context_ = window_ ? SDL_GL_CreateContext(window_) : nullptr;
    // Also catches a failed window, since the context is then left null.
    if (!context_)
        Fail("OpenGL ES 3.0 is not available");
    if (!options.Offscreen) {
        SDL_SetWindowMinimumSize(window_, LeastWidth, LeastHeight);
        SetWindowIcon(*window_, options.Icon);
    }

    // From here on the calls need the context that was just made current. Present sets its frame
    // cap by whether the swap interval was accepted.
    hasVsync_ = SDL_GL_SetSwapInterval(1) == 0;
    glDisable(GL_DITHER);
    screen.GraphicsDevice = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    Service<ShaderPrograms>().CompileAll();
    batcher_ = std::make_unique<Batcher>();
    // The window may not have got the size it asked for, as in fullscreen or on a dense display,
    // so Screen takes the real one.
    MeasureScreen();
}

void Window::Close() {
    // Undoes Create in reverse: the batcher goes while there is still a context, and the context
    // before its window.
    batcher_.reset();
    if (context_)
        SDL_GL_DeleteContext(context_);
    if (window_)
        SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void Window::MeasureScreen() {
    auto& screen = Service<Screen>();
    const int display = SDL_GetWindowDisplayIndex(window_);
    SDL_DisplayMode mode{};
    SDL_GetCurrentDisplayMode(display, &mode);
    // SDL reports a rate of 0 when it does not know it.
    screen.RefreshRate = mode.refresh_rate > 0 ? mode.refresh_rate : UsualRefreshRate;
    SDL_GetDisplayDPI(display, &screen.Dpi, nullptr, nullptr);
    glm::ivec2 size(0);
    // Asks for pixels rather than window points: on a dense display a window 800 points wide may
    // have 1600 pixels.
    SDL_GL_GetDrawableSize(window_, &size.x, &size.y);
    screen.SetSize(size.x, size.y);
}

void Window::PollEvents() {
    SDL_ShowCursor(Service<Screen>().IsCursorVisible ? SDL_ENABLE : SDL_DISABLE);
    for (SDL_Event event; SDL_PollEvent(&event);)
        Log::Guard([&] {
            // Comes before the listeners, so that they receive mouse positions already converted
            // to pixels.
            Handle(event);
            Service<WindowEvents>().Received.Raise(event);
        });
}

void Window::Handle(SDL_Event& event) {
    const auto toPixels = [this](Sint32& x, Sint32& y) {
        glm::ivec2 points(1);
        SDL_GetWindowSize(window_, &points.x, &points.y);
        // With 800 points across 1600 pixels, x = 400 becomes 400 * 1600 / 800 = 800. The lower
        // bound of 1 avoids dividing by zero when the window has no size.
        x = x * Service<Screen>().Width() / std::max(points.x, 1);
        y = y * Service<Screen>().Height() / std::max(points.y, 1);
    };
    switch (event.type) {
    case SDL_QUIT:
        Application::Current().RequestQuit();
        break;
    case SDL_MOUSEMOTION:
        toPixels(event.motion.x, event.motion.y);
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        toPixels(event.button.x, event.button.y);
        break;
    case SDL_WINDOWEVENT:
        // Any other window event rereads the minimised flag, so restoring the window lifts the
        // pause that minimising set.
        if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED || event.window.event == SDL_WINDOWEVENT_DISPLAY_CHANGED)
            MeasureScreen();
        else
            Application::Current().SetPaused((SDL_GetWindowFlags(window_) & SDL_WINDOW_MINIMIZED) != 0);
        break;
    default:
        break;
    }
}

void Window::Draw() {
    auto& screen = Service<Screen>();
    RenderTarget::OfScreen().Clear(Colors::Black);
    // Zeroed before the steps and added to afterwards, so that calls counted into it during the
    // steps are kept.
    screen.DrawCalls = 0;
    for (const Event<Batcher&>* step : {&screen.DrawingCameras, &screen.Overlay})
        Log::Guard([&] {
            batcher_->Begin(screen.Size());
            step->Raise(*batcher_);
        });
    // All at once, so that a panel spares the world behind it being drawn.
    Log::Guard([&] { batcher_->Flush(); });
    screen.DrawCalls += batcher_->TakeDrawCalls();
    Service<SpriteLibrary>().AgePages();
    Service<RenderTargetPool>().Age();
}

void Window::Present() {
    SDL_GL_SwapWindow(window_);
    const std::chrono::duration<double> period(1 / (Service<Screen>().RefreshRate * (hasVsync_ ? CapAboveVsync : 1)));
    // At 60 Hz the period is about 16.7 ms, or 16.5 ms with vsync. A late frame moves the due time
    // up to now instead of leaving a debt: due at 116 ms but finished at 150, the next is counted
    // from 150, with no burst to catch up. The first frame does not wait, for the same reason.
    frameDue_ = std::max(frameDue_ + std::chrono::duration_cast<SteadyClock::duration>(period), SteadyClock::now());
    std::this_thread::sleep_until(frameDue_);
}

Screenshot Window::Capture() {
    Draw();
    const auto& screen = Service<Screen>();
    Screenshot shot{screen.Width(), screen.Height()};
    shot.Pixels.resize(static_cast<std::size_t>(shot.Width) * shot.Height);
    // Reads before any swap, after which the back buffer's contents are undefined. GL delivers the
    // bottom row first, at four bytes a pixel.
    glReadPixels(0, 0, shot.Width, shot.Height, GL_RGBA, GL_UNSIGNED_BYTE, shot.Pixels.data());
    return shot;
}

} // namespace zephyrant
