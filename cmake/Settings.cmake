# Values that are set per build. Each is a cache variable, ZEPHYRANT_<NAME>, and a constant of
# zephyrant::BuildSettings in the generated header "BuildSettings.h".
set(settings "")
macro(zephyrant_setting constant name default help)
    set(ZEPHYRANT_${name} "${default}" CACHE STRING "${help}")
    string(APPEND settings "inline constexpr std::string_view ${constant} = R\"(${ZEPHYRANT_${name}})\";\n")
endmacro()

zephyrant_setting(ProductName PRODUCT_NAME "Zephyrant" "The name shown to the player")
zephyrant_setting(PushApplicationId PUSH_APPLICATION_ID "00000000-0000-0000-0000-000000000000"
    "The game's id at the push-notification service")
zephyrant_setting(AdvertisingKey ADVERTISING_KEY "000000000000000000000000000000000000000000000000"
    "The game's key at the advertising network")
zephyrant_setting(GamesPlatform GAMES_PLATFORM "Android"
    "The platform reported to the games-service manager: Android, IPhonePlayer, WindowsPlayer or LinuxPlayer")
zephyrant_setting(GamesServiceIds GAMES_SERVICE_IDS ""
    "The games service's ids of the achievements and the leaderboard, as Name=id,Name=id; others go by their names")
zephyrant_setting(DevicePosition DEVICE_POSITION "" "The latitude,longitude that the location service reports")
zephyrant_setting(GeocodingHost GEOCODING_HOST "" "The reverse-geocoding service's host; with none it is not asked")
zephyrant_setting(PackageName PACKAGE_NAME "org.example.zephyrant" "The game's id in the app store")
zephyrant_setting(FeedbackAddress FEEDBACK_ADDRESS "feedback@example.org" "Where feedback mail goes")
zephyrant_setting(EngineDocumentation ENGINE_DOCUMENTATION "https://example.org/quillon"
    "The address of the engine library's documentation")

file(CONFIGURE OUTPUT include/platform/BuildSettings.h @ONLY CONTENT
"#pragma once

#include <string_view>

namespace zephyrant::BuildSettings {

inline constexpr std::string_view Version = \"@PROJECT_VERSION@\";
@settings@
}
")
