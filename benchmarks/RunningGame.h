#pragma once

#include "platform/base/Application.h"
#include "platform/base/Files.h"
#include "playtest/Playtest.h"

#include <benchmark/benchmark.h>

namespace zephyrant {

class SceneObject;

/// The whole game on its shipped data and a new profile, with no advertisements and a hero who cannot die.
class RunningGame {
public:
    /// An error that the game logs spoils the benchmark's result.
    RunningGame(benchmark::State& state, const std::string& scene);

    /// The names of all levels.
    static std::vector<std::string> Levels();

    /// Commands of `playtest`, one a line.
    void Play(std::string_view script);
    void RunFrame() { application_.RunFrame(Playtest::FrameSeconds); }
    /// Returns when the device has finished the picture, with the draw calls that it took.
    int Draw();

    static SceneObject& Hero();

private:
    TemporaryFolder profile_;
    Application application_;
    Subscription errors_;
    Playtest playtest_;
};

/// Of all threads, so that a software renderer's work counts; unlike the wall clock, nearly steady on a busy machine.
double ProcessorSeconds();

} // namespace zephyrant
