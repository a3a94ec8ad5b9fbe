#pragma once

#include "platform/render/Renderer.h"

namespace zephyrant {

/// A cut-out figure falling apart: draws its sprites tumbling away from this object, dropping to the floor and fading.
class Debris : public Renderer {
public:
    /// Units/s away from the object.
    float Speed = 4;
    /// Seconds for which the figure stands and flickers before it bursts.
    float Delay = 0;
    /// Seconds from the burst until the pieces have faded.
    float Lifetime = 1.4f;

    static void Describe(auto& type) {
        Renderer::Describe(type);
        type.Field("Speed", &Debris::Speed).Within(NotNegative);
        type.Field("Delay", &Debris::Delay).Within(TimeSpan);
        type.Field("Lifetime", &Debris::Lifetime).Within(TimeSpan);
    }

    /// Copies the sprites at and below `figure` as they stand now. `drift` (-1..1) leans their flight to a side, and
    /// `floor` is the height in the world at which they come to rest.
    void Scatter(SceneObject& figure, float drift, float floor);

    void Draw(Batcher& batcher, const Camera& camera, const Paint& paint) override;

private:
    struct Piece {
        Sprite Picture;
        zephyrant::Color Tint;
        /// From the sprite's middle to this object's space.
        Affine Place;
        Vec2 Velocity;
        float Spin;     ///< degrees/s
        float FallTime; ///< seconds until it lies on the floor
    };

    std::vector<Piece> pieces_;
    double start_ = 0;
};

} // namespace zephyrant
