#pragma once

namespace zephyrant {

/// From now on SIGINT, SIGTERM and SIGHUP (a closed terminal) do not end the process, but make WasAskedToStop true,
/// so that it can save first. One that was ignored when the process started stays ignored.
void CatchStopSignals();
bool WasAskedToStop();

} // namespace zephyrant
