#pragma once

#include "platform/render/Renderer.h"

namespace zephyrant {

/// Sends out short-lived copies of a sprite (or plain squares), from when it is enabled. A pair of numbers is a range
/// from which each particle draws its own value. `Color` is the colour they start with.
class ParticleSystem : public Renderer {
public:
    zephyrant::Sprite Sprite;
    /// Particles at the start, and then each second.
    int Burst = 0;
    float Rate = 0;
    /// Seconds for which `Rate` holds; 0 is for ever.
    float Duration = 0;
    bool PlayOnEnable = true;
    /// Starts as if it had been running for a long time.
    bool Prewarm = false;
    /// Particles move with the object rather than stay behind in the world.
    bool Local = false;
    /// The box around the object in which they appear, in units.
    Vec2 Area{0};
    /// Degrees anticlockwise from the object's x axis, and the width of the fan around that.
    float Direction = 90;
    float Spread = 360;
    Vec2 Lifetime{0.5f};
    Vec2 Speed{2};
    Vec2 Gravity{0};
    /// The share of its speed that a particle loses each second, as a rate.
    float Drag = 0;
    /// Width in units, and the factor on it at the end: none to a hundredfold, as beyond it one particle covers the
    /// screen.
    Vec2 Size{0.2f};
    float EndScale = 1;
    static constexpr NumberRange Growth{0, 100};
    /// Degrees a second; a spinning particle starts at any angle.
    Vec2 Spin{0};
    /// Turns the sprite's x axis along the way it moves.
    bool Align = false;
    /// Multiplies the colour more and more with age.
    zephyrant::Color EndColor{1, 1, 1, 0};
    /// The share of its life over which a particle fades in.
    float FadeIn = 0;

    static void Describe(auto& type) {
        Renderer::Describe(type);
        type.Field("Sprite", &ParticleSystem::Sprite);
        type.Field("Burst", &ParticleSystem::Burst).Within(NotNegative);
        type.Field("Rate", &ParticleSystem::Rate).Within(NotNegative);
        type.Field("Duration", &ParticleSystem::Duration).Within(TimeSpan);
        type.Field("PlayOnEnable", &ParticleSystem::PlayOnEnable);
        type.Field("Prewarm", &ParticleSystem::Prewarm);
        type.Field("Local", &ParticleSystem::Local);
        type.Field("Area", &ParticleSystem::Area).Within(WorldLength);
        type.Field("Direction", &ParticleSystem::Direction);
        type.Field("Spread", &ParticleSystem::Spread).Within(NotNegative);
        type.Field("Lifetime", &ParticleSystem::Lifetime).Within(TimeSpan);
        type.Field("Speed", &ParticleSystem::Speed);
        type.Field("Gravity", &ParticleSystem::Gravity);
        type.Field("Drag", &ParticleSystem::Drag).Within(NotNegative);
        type.Field("Size", &ParticleSystem::Size).Within(WorldLength);
        type.Field("EndScale", &ParticleSystem::EndScale).Within(Growth);
        type.Field("Spin", &ParticleSystem::Spin);
        type.Field("Align", &ParticleSystem::Align);
        type.Field("EndColor", &ParticleSystem::EndColor);
        type.Field("FadeIn", &ParticleSystem::FadeIn).Within(Fraction);
        type.Operation("Play", &ParticleSystem::Play);
        type.Operation("Stop", &ParticleSystem::Stop);
        type.Operation("Emit", &ParticleSystem::Emit);
    }

    /// Starts again with the next frame's burst, so the object can still be put in its place.
    void Play();
    /// Those that are out live on.
    void Stop() { state_ = State::Stopped; }
    void Clear() { particles_.clear(); }
    void Emit(int count);
    bool IsPlaying() const { return state_ != State::Stopped; }
    std::size_t ParticleCount() const { return particles_.size(); }

    void OnEnable() override;
    void OnDisable() override;
    void OnLateUpdate() override;
    void Draw(Batcher& batcher, const Camera& camera, const Paint& paint) override;

private:
    enum class State { Stopped, Starting, Running };

    /// Only how it set out is kept: where it is follows from its age, and is worked out for drawing alone.
    struct Particle {
        double Birth;
        float Lifetime;
        Vec2 Position;
        Vec2 Velocity;
        float Size;
        float Angle;
        float Spin;
    };

    void EmitOne(double birth);
    Affine PlaceOf(const Particle& particle, float age) const;

    std::vector<Particle> particles_;
    Random random_;
    State state_ = State::Stopped;
    double start_ = 0;
    double nextBirth_ = 0;
};

} // namespace zephyrant
