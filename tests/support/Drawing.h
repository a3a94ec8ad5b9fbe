#pragma once

#include "platform/base/Application.h"
#include "platform/render/Screen.h"
#include "platform/render/Window.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

namespace zephyrant {

/// Draws the running application as it stands, in an offscreen window that the first call opens at the Screen's size.
inline Screenshot DrawFrame() {
    Window* window = Application::Current().Find<Window>();
    return (window ? *window : Window::Open({.Offscreen = true})).Capture();
}

/// EXPECT_THAT(shot.At(x, y), LooksLike(Colors::Red))
MATCHER_P(LooksLike, expected, fmt::format("is near {:.2f},{:.2f},{:.2f}", expected.R, expected.G, expected.B)) {
    constexpr float Tolerance = 0.025f;
    *result_listener << fmt::format("it is {:.2f},{:.2f},{:.2f}", arg.R, arg.G, arg.B);
    const Color difference = arg - expected;
    return std::max({std::abs(difference.R), std::abs(difference.G), std::abs(difference.B)}) <= Tolerance;
}

} // namespace zephyrant
