#include "app/Launch.h"

#include "platform/input/Input.h"
#include "platform/render/Screen.h"
#include "platform/scene/World.h"

#include <csignal>

namespace zephyrant {

namespace {
volatile std::sig_atomic_t askedToStop = 0;
}

void LaunchGame(const LaunchOptions& options) {
    if (!std::filesystem::is_directory(DataPath("scenes")))
        throw std::runtime_error(fmt::format("the game's data is not in {}", DataPath("").string()));
    Service<Screen>().SetSize(options.Width, options.Height);
    Service<Input>();
    Service<World>().LoadSceneNow(options.Scene);
}

void CatchStopSignals() {
    for (const int signal : {SIGINT, SIGTERM})
        std::signal(signal, [](int) { askedToStop = 1; });
}

bool WasAskedToStop() {
    return askedToStop != 0;
}

} // namespace zephyrant
