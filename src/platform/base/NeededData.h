#pragma once

#include <functional>

namespace zephyrant {

/// What code names in the data folder, each with the way the game reads it, so that the start reads all of it before
/// the first scene rather than failing when it is first used. Scenes and templates name the rest, and are read with it.
namespace NeededData {

/// At static initialisation, beside the code that names the data: `read` throws DataError for data that cannot be
/// loaded. Gives true, so that it can initialise a constant.
bool Add(std::function<void()> read);
/// Throws the first fault.
void ReadAll();

} // namespace NeededData

} // namespace zephyrant
