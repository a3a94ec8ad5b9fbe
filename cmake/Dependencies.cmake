find_package(PkgConfig REQUIRED)
find_package(box2d REQUIRED)
find_package(CLI11 REQUIRED)
find_package(fmt REQUIRED)
find_package(glm REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(pugixml REQUIRED)

# Only the platform layer is given these.
pkg_check_modules(PLATFORM_LIBRARIES REQUIRED
    sdl2 SDL2_mixer freetype2 fribidi glesv2 libcurl libzstd)
