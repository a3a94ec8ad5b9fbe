#pragma once

namespace zephyrant {

/// From now on SIGINT and SIGTERM do not end the process, but make WasAskedToStop true, so that it can save first.
void CatchStopSignals();
bool WasAskedToStop();

} // namespace zephyrant
