/*
 * Finds out whether the consent dialog is needed, shows it and waits until it is closed. A stored
 * answer ends the check at once; otherwise the country decides, taken from the preferences or
 * looked up through the device's position and a web request. The lookup hands its result over
 * through the preferences, where the check reads it back, so the lookup has to end before the
 * countries are compared.
 */
#include "services/advertising/ConsentGate.h"

#include "BuildSettings.h"
#include "platform/base/Strings.h"
#include "platform/device/LocationService.h"
#include "platform/device/Preferences.h"
#include "platform/device/WebRequest.h"
#include "services/advertising/Consent.h"

#include <pugixml.hpp>

namespace zephyrant {
namespace {

constexpr int LocationWaits = 20; // of a second each
constexpr std::array<std::string_view, 32> GdprCountries = {
    "BE", "GR", "LT", "PT", "BG", "ES", "LU", "RO", "CZ", "FR", "HU", "SI", "DK", "HR", "MT", "SK",
    "DE", "IT", "NL", "FI", "EE", "CY", "AT", "SE", "IE", "LV", "PL", "GB", "CH", "NO", "IS", "LI"};

void LogStep(std::string_view tag) {
    Log::Info("GetGeographicalCoordinatesRoutine|{}", tag);
}

std::string StoredCountry() {
    return Service<Preferences>().GetString(ConsentGate::CountryKey);
}

// Searches at every depth and gives the first match. Without one the node is null, which in
// pugixml has an empty text and no children, so callers need no check.
pugi::xml_node FirstElement(const pugi::xml_document& document, std::string_view name) {
    return document.find_node([name](pugi::xml_node node) { return node.name() == name; });
}

bool IsCountryCode(std::string_view code) {
    return code.size() == 2 && std::ranges::all_of(ToUpper(code), [](char c) { return c >= 'A' && c <= 'Z'; });
}

} // namespace

ConsentGate::ConsentGate() {
    if (!BuildSettings::GeocodingHost.empty())
        geocodingService_ = fmt::format("https://{}", BuildSettings::GeocodingHost);
}

Routine ConsentGate::CheckGdpr(Handle<SceneObject> dialog) const {
    // Declining is safe, and can be changed in the settings; taking an older answer, or none, for the newest is not.
    if (IsConsentLost())
        StoreConsent(false);
    // A lost answer has just been stored as a refusal, so it ends the check here as well.
    if (Service<Preferences>().HasKey(ConsentKey))
        co_return;
    if (StoredCountry().empty())
        co_await GetGeographicalCoordinatesRoutine();
    // The code is stored as the service wrote it, hence the capitals: "de" matches "DE". An empty
    // country matches nothing, and no dialog appears.
    if (std::ranges::find(GdprCountries, ToUpper(StoredCountry())) == GdprCountries.end())
        co_return;

    // Must come before the loop, which would otherwise end at once. The handle is tested again
    // each second because the dialog may be destroyed in the meantime.
    dialog->SetActive(true);
    while (dialog && dialog->IsActiveInHierarchy())
        co_await WaitSeconds(1);
}

Routine ConsentGate::GetGeographicalCoordinatesRoutine() const {
    LogStep("Start");
    LocationService& location = LocationService::Instance();
    location.Start();
    int waitsLeft = LocationWaits;
    for (; location.Status() == LocationStatus::Initializing && waitsLeft > 0; --waitsLeft)
        co_await WaitSeconds(1);

    // Running out of waits counts as failure: a service ready after 3 waits leaves 17, one still
    // initializing after 20 leaves 0.
    const bool hasPosition = waitsLeft > 0 && location.Status() != LocationStatus::Failed;
    const GeoPosition position = location.LastPosition();
    // Reached after a timeout or failure too, so the service does not stay on.
    location.Stop();
    if (!hasPosition)
        LogStep("LocationServiceStatus.Failed");
    else if (!geocodingService_.empty())
        co_await AskForCountry(position.Latitude, position.Longitude);
}

Routine ConsentGate::AskForCountry(float latitude, float longitude) const {
    LogStep("StartWWW");
    // fmt writes a decimal point in every locale, so the comma can only separate the two numbers.
    WebRequest request(
        fmt::format("{}/maps/api/geocode/xml?latlng={},{}&sensor=true", geocodingService_, latitude, longitude), {});
    while (!request.Poll())
        co_await NextFrame();
    if (!request.Error().empty()) {
        LogStep("ErrorWWW|" + request.Error());
        co_return;
    }

    LogStep("EndWWW");
    if (const std::optional<std::string> code = ReadCountryCode(request.Body())) {
        LogStep("CountryFound|" + *code);
        Service<Preferences>().SetString(CountryKey, *code);
        Service<Preferences>().Flush();
    }
}

std::optional<std::string> ReadCountryCode(std::string_view answer) {
    pugi::xml_document document;
    if (!document.load_buffer(answer.data(), answer.size()) ||
        std::string_view(FirstElement(document, "status").child_value()) != "OK")
        return std::nullopt;

    // Only the first result is read, and its first country component decides, even if its code
    // turns out to be unusable.
    for (const pugi::xml_node component : FirstElement(document, "result").children("address_component")) {
        std::string_view code;
        bool isCountry = false;
        for (const pugi::xml_node field : component.children()) {
            const std::string_view name = field.name();
            const std::string_view text = field.child_value();
            if (name == "short_name")
                code = text;
            // Once true it stays true, since a component can have several types, such as "country"
            // and "political". The short name may stand before or after them, so the decision
            // waits for the end of the loop.
            isCountry = isCountry || (name == "type" && text == "country");
        }
        // The code is still a view into the document and is copied into a string before the
        // document goes.
        if (isCountry)
            return IsCountryCode(code) ? std::optional<std::string>(code) : std::nullopt;
    }
    return std::nullopt;
}

} // namespace zephyrant
