#pragma once

namespace zephyrant {

struct OpenScene;

/// Throws, saying why, unless the scene built as a trial is a place where a run may start and travel may arrive: its
/// root is a scene root that is a place to be, and a level's is a place of play. The kernel scene and the scenes that
/// lead on to another are not. A place of play holds its hero and the main camera that follows it.
void RequirePlaceToBe(const OpenScene& trial);
/// Whether the hero is there, and with it the HUD.
bool IsPlaceOfPlay(const OpenScene& trial);

} // namespace zephyrant
