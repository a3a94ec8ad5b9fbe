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

file(CONFIGURE OUTPUT include/platform/BuildSettings.h @ONLY CONTENT
"#pragma once

#include <string_view>

namespace zephyrant::BuildSettings {

inline constexpr std::string_view Version = \"@PROJECT_VERSION@\";
@settings@
}
")
