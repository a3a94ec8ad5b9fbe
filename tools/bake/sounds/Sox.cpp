/*
 * Runs the `sox` program as a child process and exchanges audio with it through two scratch files
 * of raw floats. Each operation writes or reads these same files and waits for the process to end,
 * so calls that share a prefix must not overlap.
 */
#include "Sox.h"

#include "bake/WholeFile.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <stdexcept>

namespace zephyrant::bake {
namespace {

/// SoX's saws and squares alias, so they are made at twice the rate and filtered down.
constexpr int SynthesisRate = 2 * BakedSampleRate;
/// SoX clips between effects; resonant filters and reverberation need room below full scale.
constexpr float Headroom = 0.125f;
constexpr float EffectTail = 3; // seconds

// Raw samples have no header, so SoX must be told type, rate and channels, and these options have
// to stand before the path they describe.
Words RawFile(const std::string& path, int channels) {
    return {"-t", "f32", "-r", std::to_string(BakedSampleRate), "-c", std::to_string(channels), path};
}

void Run(std::initializer_list<Words> groups) {
    Words words = {"sox", "-R", "-D", "-V1"};
    for (const Words& group : groups)
        words.insert(words.end(), group.begin(), group.end());
    std::vector<char*> arguments;
    // The pointers lead into `words`, so they are gathered only once it has stopped growing. The
    // list must end with a null pointer.
    for (std::string& word : words)
        arguments.push_back(word.data());
    arguments.push_back(nullptr);

    pid_t process = 0;
    if (posix_spawnp(&process, "sox", nullptr, nullptr, arguments.data(), environ) != 0)
        throw std::runtime_error("cannot start sox");
    int status = 0;
    // The status is nonzero both for a failing exit code and for death by a signal.
    if (waitpid(process, &status, 0) != process || status != 0)
        throw std::runtime_error("sox refused the recipe");
}

} // namespace

Sox::Sox(const std::string& scratchPrefix) : input_(scratchPrefix + ".in"), output_(scratchPrefix + ".out") {}

Sox::~Sox() {
    std::remove(input_.c_str());
    std::remove(output_.c_str());
}

// The volume drops before the resampling and the effects, where peaks could otherwise clip. Unlike
// in Process, it is not raised again afterwards.
Wave Sox::Synthesize(float seconds, const Words& oscillators, const Words& effects) const {
    Run({{"-r", std::to_string(SynthesisRate), "-n"},
         RawFile(output_, 1),
         {"synth", std::to_string(seconds)},
         oscillators,
         {"remix", "-", "vol", std::to_string(Headroom), "rate", "-m", std::to_string(BakedSampleRate)},
         effects,
         {"highpass", "25"}});
    return ReadOutput(1);
}

Wave Sox::Process(Wave wave, const Words& effects) const {
    // Brings the peak to Headroom and undoes that at the end: a peak of 0.5 gives a gain of 0.25,
    // and the result is multiplied by 4. Effects that depend on level thus meet the same peak each
    // time.
    const float gain = Headroom / wave.Peak();
    wave.Scale(gain);
    // The added silence gives reverberation and echoes time to die away, so the result may be
    // longer than the input.
    wave.GrowTo(wave.Frames() + FramesIn(EffectTail));
    WriteInput(wave);
    Run({RawFile(input_, wave.Channels), RawFile(output_, wave.Channels), effects});
    Wave result = ReadOutput(wave.Channels);
    result.Scale(1 / gain);
    return result;
}

void Sox::EncodeOgg(const Wave& wave, const std::string& path, int quality) const {
    WriteInput(wave);
    // Encoding goes to a partial file that is renamed when complete, so `path` never holds half a
    // sound. On failure the partial file is removed and the error passed on.
    const std::string partial = PartialOf(path).string();
    try {
        Run({RawFile(input_, wave.Channels), {"-C", std::to_string(quality), "--comment", "", "-t", "ogg", partial}});
    } catch (...) {
        std::remove(partial.c_str());
        throw;
    }
    std::filesystem::rename(partial, path);
}

void Sox::WriteInput(const Wave& wave) const {
    std::ofstream file(input_, std::ios::binary);
    file.write(reinterpret_cast<const char*>(wave.Samples.data()),
               static_cast<std::streamsize>(wave.Samples.size() * sizeof(float)));
    // Flushing here brings a full disk to light before SoX reads a shortened file.
    if (!file.flush())
        throw std::runtime_error("cannot write " + input_);
}

Wave Sox::ReadOutput(int channels) const {
    std::ifstream file(output_, std::ios::binary | std::ios::ate);
    if (!file)
        throw std::runtime_error("cannot read " + output_);
    // The file was opened at its end, so the position is its size in bytes.
    const std::streamsize bytes = file.tellg();
    Wave wave{channels, std::vector<float>(static_cast<size_t>(bytes) / sizeof(float))};
    file.seekg(0).read(reinterpret_cast<char*>(wave.Samples.data()), bytes);
    return wave;
}

} // namespace zephyrant::bake
