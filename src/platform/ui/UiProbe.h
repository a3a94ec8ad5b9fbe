#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zephyrant {

/// The frames that a click takes: the pointer goes down in one and up in the next.
inline constexpr int ClickFrames = 2;

/// Clicks, with the real pointer, the control whose path ends so ("Inventory/Slot0"), or the immediate-mode button
/// with that text; a scroll view is first moved to show it. The click is done after ClickFrames frames. Throws
/// std::runtime_error, saying why, when there is no such control or it is hidden, covered or not interactable.
void ClickControl(std::string_view pathEnd);

/// The paths of the controls that a pointer can click right now.
std::vector<std::string> ClickableControls();

} // namespace zephyrant
