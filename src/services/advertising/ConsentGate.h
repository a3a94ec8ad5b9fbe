#pragma once

#include "platform/scene/Component.h"

#include <optional>

namespace zephyrant {

/// Decides at start-up whether the player must be asked for consent to personalised advertising, and asks. It must
/// outlive its routines.
class ConsentGate {
public:
    static constexpr std::string_view CountryKey = "Country";

    /// Asks the reverse-geocoding host that the build was configured with.
    ConsentGate();
    /// The scheme and host of the service; when it is empty no request is made.
    explicit ConsentGate(std::string geocodingService) : geocodingService_(std::move(geocodingService)) {}

    /// Ends when no answer is needed or the player has closed the dialog, which is shown by activating it.
    Routine CheckGdpr(Handle<SceneObject> dialog) const;
    /// Looks up the device's country and remembers it; a failed lookup stores nothing.
    Routine GetGeographicalCoordinatesRoutine() const;

private:
    Routine AskForCountry(float latitude, float longitude) const;

    std::string geocodingService_;
};

/// The two-letter country code in an answer of the reverse-geocoding service; nothing for any other text.
std::optional<std::string> ReadCountryCode(std::string_view answer);

} // namespace zephyrant
