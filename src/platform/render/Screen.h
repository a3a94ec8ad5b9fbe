#pragma once

#include "platform/base/Event.h"
#include "platform/base/Math.h"

namespace zephyrant {

class Batcher;

/// What the game knows of its display, whether or not a window is open. A service.
class Screen {
public:
    /// In pixels of the drawn picture.
    int Width() const { return size_.x; }
    int Height() const { return size_.y; }
    Vec2 Size() const { return size_; }

    /// Follows the window; without one, whoever runs the game chooses.
    void SetSize(int width, int height) {
        const glm::ivec2 size(std::max(width, 1), std::max(height, 1));
        if (std::exchange(size_, size) != size)
            Resized.Raise();
    }

    bool IsCursorVisible = true;
    /// As the window reports them; 0 and empty without one.
    int RefreshRate = 0;
    float Dpi = 0;
    std::string GraphicsDevice;
    /// Of the last drawn frame.
    int DrawCalls = 0;

    Event<> Resized;
    /// The steps of drawing a frame, in this order. The batcher starts each in screen pixels.
    Event<Batcher&> DrawingCameras;
    Event<Batcher&> Overlay;

private:
    glm::ivec2 size_{1280, 720};
};

} // namespace zephyrant
