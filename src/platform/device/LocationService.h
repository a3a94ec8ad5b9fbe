#pragma once

#include <optional>

namespace zephyrant {

enum class LocationStatus { Stopped, Initializing, Running, Failed };

/// In degrees.
struct GeoPosition {
    float Latitude = 0;
    float Longitude = 0;
};

/// Where on Earth the device is.
class LocationService {
public:
    static LocationService& Instance();
    virtual ~LocationService() = default;

    virtual void Start() = 0;
    virtual void Stop() = 0;
    virtual LocationStatus Status() const = 0;
    /// Zero when none is known.
    virtual GeoPosition LastPosition() const = 0;
};

/// Reports the position that the build was configured with, and fails when there is none.
class ConfiguredLocation final : public LocationService {
public:
    ConfiguredLocation();

    void Start() override { status_ = Position ? LocationStatus::Running : LocationStatus::Failed; }
    void Stop() override { status_ = LocationStatus::Stopped; }
    LocationStatus Status() const override { return status_; }
    GeoPosition LastPosition() const override { return Position.value_or(GeoPosition{}); }

    std::optional<GeoPosition> Position;

private:
    LocationStatus status_ = LocationStatus::Stopped;
};

} // namespace zephyrant
