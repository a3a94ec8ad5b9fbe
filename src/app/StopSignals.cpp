#include "app/StopSignals.h"

#include <csignal>

namespace zephyrant {

namespace {
volatile std::sig_atomic_t askedToStop = 0;
}

void CatchStopSignals() {
    for (const int signal : {SIGINT, SIGTERM, SIGHUP})
        std::signal(signal, [](int) { askedToStop = 1; });
}

bool WasAskedToStop() {
    return askedToStop != 0;
}

} // namespace zephyrant
