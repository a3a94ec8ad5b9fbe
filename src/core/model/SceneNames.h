#pragma once

/// The scenes that code asks for by name.
namespace zephyrant::SceneNames {

inline constexpr const char* Kernel = "VantorRepositoryKernelScene";
inline constexpr const char* Intro = "IntroScene";
inline constexpr const char* AssetsLoading = "AssetsLoadingScene";
inline constexpr const char* MainMenu = "MainMenuScene";
inline constexpr const char* StartingMovie = "Starting Movie";
inline constexpr const char* Wreckage = "Wreckage";
inline constexpr const char* Village = "Village";
inline constexpr const char* Spaceship = "Spaceship";
inline constexpr const char* PurpleJungle = "Purple jungle";

/// Every scene above: what a run may need, so that each is checked at the start.
inline constexpr const char* All[] = {Kernel,   Intro,   AssetsLoading, MainMenu,    StartingMovie,
                                      Wreckage, Village, Spaceship,     PurpleJungle};

} // namespace zephyrant::SceneNames
