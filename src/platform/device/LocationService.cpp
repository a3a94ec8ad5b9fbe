/*
 * Reads a fixed position from the build settings once, at construction, for ConfiguredLocation to
 * report.
 */
#include "platform/device/LocationService.h"

#include "BuildSettings.h"
#include "platform/base/ValueText.h"
#include "platform/online/Client.h"

namespace zephyrant {

LocationService& LocationService::Instance() {
    return ProvidedOr<LocationService, ConfiguredLocation>();
}

ConfiguredLocation::ConfiguredLocation() {
    // With no value, Position stays empty and Start() ends in Failed; x is latitude, y longitude.
    if (const auto position = ParseValue<std::optional<Vec2>>(BuildSettings::DevicePosition))
        Position = GeoPosition{position->x, position->y};
}

} // namespace zephyrant
