#pragma once

#include "Sox.h"

#include <map>

namespace zephyrant::bake {

/// Turns recipes into finished waves. SoX renders an instrument once for each octave that is played, and the notes
/// between are resampled from those takes, which keeps a piece of music down to a few dozen runs of SoX.
class Studio {
public:
    explicit Studio(const Sox& sox) : sox_(sox) {}

    void AddInstrument(const Recipe& instrument) { instruments_[instrument.Name] = instrument; }
    Wave Render(const Recipe& recipe);

private:
    Wave RenderLayers(const Recipe& recipe, float frequency) const;
    Wave RenderNote(const Recipe& instrument, const Note& note, float seconds);
    void PlayTrack(const Recipe& recipe, const Track& track, Wave& bus);
    const Wave& Take(const Recipe& instrument, int pitch);

    const Sox& sox_;
    std::map<std::string, Recipe> instruments_;
    std::map<std::pair<std::string, int>, Wave> takes_;
};

} // namespace zephyrant::bake
