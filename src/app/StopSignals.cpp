#include "app/StopSignals.h"

#include <csignal>

#include <signal.h>

namespace zephyrant {

namespace {
volatile std::sig_atomic_t askedToStop = 0;
}

void CatchStopSignals() {
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
        struct sigaction current = {};
        // Whoever started the game meant it to run on through this one (nohup, or a shell's background job).
        if (sigaction(signal, nullptr, &current) == 0 && current.sa_handler == SIG_IGN)
            continue;
        std::signal(signal, [](int) { askedToStop = 1; });
    }
}

bool WasAskedToStop() {
    return askedToStop != 0;
}

} // namespace zephyrant
