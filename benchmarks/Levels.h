#pragma once

namespace zephyrant {

/// Adds the benchmarks that run once for every level.
void RegisterLevelBenchmarks();

} // namespace zephyrant
