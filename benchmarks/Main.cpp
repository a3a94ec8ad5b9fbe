/*
 * Benchmarks that depend on the level files are registered by a call, which has to come before the
 * run.
 */
#include "Levels.h"
#include "platform/device/Heap.h"

#include <benchmark/benchmark.h>

int main(int argc, char** argv) {
    zephyrant::Heap::UseLargePages();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 2;
    zephyrant::RegisterLevelBenchmarks();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}
