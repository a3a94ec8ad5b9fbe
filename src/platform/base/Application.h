#pragma once

#include "platform/base/Clock.h"
#include "platform/base/Event.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"

#include <array>
#include <filesystem>
#include <memory>
#include <typeinfo>

namespace zephyrant {

/// How the one line begins that tells why the game stops at the start.
inline constexpr std::string_view StartFailure = "The game cannot start";

/// The steps of a frame, in order. The three physics phases repeat once for every step that the frame owes.
enum class Phase {
    FrameStart,   ///< Scenes load and unload; new components start.
    Input,        ///< Devices are read and actions evaluated.
    UiEvents,     ///< Pointers and navigation reach the controls.
    PhysicsStep,  ///< Component::OnPhysicsStep.
    PhysicsSolve, ///< Bodies move; trigger and collision callbacks.
    PhysicsDone,  ///< Routines that wait for a physics step.
    Update,       ///< Component::OnUpdate.
    Timers,       ///< Routines, timers and per-frame streams.
    Animation,    ///< Animators, and interpolation between physics steps.
    LateUpdate,   ///< Component::OnLateUpdate.
    FrameEnd,     ///< Destruction.
};

struct ApplicationOptions {
    std::filesystem::path DataFolder;
    /// Holds the preferences and whatever else is kept between runs.
    std::filesystem::path ProfileFolder;
    std::uint64_t Seed = 0;
    Clock::WallTimePoint StartTime;
    /// The mode in which tools work on the game's data.
    bool IsEditor = false;
};

/// Owns all state of a run: the clock, chance and every service. One exists at a time.
class Application {
public:
    explicit Application(ApplicationOptions options);
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;
    /// Does not quit: what is not saved by now is lost, as if the process had been killed.
    ~Application();

    static bool Exists() { return current != nullptr; }
    static Application& Current() { return *current; }

    const ApplicationOptions& Options() const { return options_; }
    bool IsEditor() const { return options_.IsEditor; }
    Clock& Time() { return clock_; }
    Random& Chance() { return random_; }

    Event<>& On(Phase phase) { return phases_[static_cast<std::size_t>(phase)]; }
    void RunFrame(double realSeconds);

    /// Asks whoever runs the frames to stop and call Quit.
    void RequestQuit() { quitRequested_ = true; }
    bool IsQuitRequested() const { return quitRequested_; }
    /// Raises Quitting and then Flushing, once; not after Fail.
    void Quit();
    /// Ends the run for data that it cannot go on without: logs the reason as an error and asks whoever runs the frames
    /// to stop. Nothing is saved on the way out, since what was loaded is not the whole game.
    void Fail(std::string_view reason);
    bool HasFailed() const { return hasFailed_; }
    /// The application went into the background, or came back.
    void SetPaused(bool paused);

    Event<LogLevel, std::string_view> Logged;
    Event<bool> PauseChanged;
    Event<> Quitting;
    /// After Quitting, and on going into the background: stores write out what they hold.
    Event<> Flushing;
    /// Just before the services are destroyed, while all of them still work.
    Event<> ShuttingDown;

    /// The one instance of T, made on first use. Services die in the reverse order of their making.
    template <class T>
    T& Get() {
        if (T* service = Find<T>())
            return *service;
        if constexpr (std::is_default_constructible_v<T>)
            return Provide<T>(std::make_shared<T>());
        else
            ThrowNotProvided(typeid(T));
    }

    template <class T>
    T* Find() const {
        const std::size_t slot = SlotOf<T>();
        return slot < slots_.size() ? static_cast<T*>(slots_[slot]) : nullptr;
    }

    /// Installs the instance that Get<T> answers with from now on: how an interface gets its implementation.
    template <class T>
    T& Provide(std::shared_ptr<T> service) {
        T& provided = *service;
        Store(SlotOf<T>(), std::move(service));
        return provided;
    }

private:
    struct OwnedService {
        std::size_t Slot;
        std::shared_ptr<void> Instance;
    };

    template <class T>
    static std::size_t SlotOf() {
        static const std::size_t slot = NewSlot();
        return slot;
    }

    static std::size_t NewSlot();
    [[noreturn]] static void ThrowNotProvided(const std::type_info& type);
    void Store(std::size_t slot, std::shared_ptr<void> service);
    void Run(Phase phase);

    static inline Application* current = nullptr;

    ApplicationOptions options_;
    Clock clock_;
    Random random_;
    std::array<Event<>, static_cast<std::size_t>(Phase::FrameEnd) + 1> phases_;
    std::vector<void*> slots_;
    std::vector<OwnedService> services_;
    bool quitRequested_ = false;
    bool hasQuit_ = false;
    bool hasFailed_ = false;
    bool paused_ = false;
};

/// The running application's one instance of T: the home of all class-wide state.
template <class T>
T& Service() {
    return Application::Current().Get<T>();
}

inline Clock& GameClock() {
    return Application::Current().Time();
}

inline Random& GameRandom() {
    return Application::Current().Chance();
}

/// A file or folder below the data folder.
std::filesystem::path DataPath(std::string_view relative);
/// A file below the profile folder.
std::filesystem::path ProfilePath(std::string_view relative);

} // namespace zephyrant
