#pragma once

#include <string>

namespace zephyrant {

/// The state of the game as one line of JSON; docs/testing.md lists its members.
std::string DescribeGameState();

} // namespace zephyrant
