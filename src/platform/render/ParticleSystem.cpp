/*
 * Works out particles in closed form rather than stepping them: OnLateUpdate decides births and
 * deaths, and Draw finds each place from its age. Play merely marks the system as starting; the
 * next OnLateUpdate fires the burst, then feeds births at Rate until Stop. Particles already out,
 * or added by Emit, age and expire even while it is stopped.
 */
#include "platform/render/ParticleSystem.h"

#include "platform/render/Camera.h"
#include "platform/scene/TypeBuilder.h"

namespace zephyrant {
namespace {

/// Seeds the particle systems, apart from the chance that the rules draw on.
struct ParticleSeeds {
    Random Source;
};

} // namespace

void ParticleSystem::OnEnable() {
    Renderer::OnEnable();
    random_ = Random(Service<ParticleSeeds>().Source.Next());
    if (PlayOnEnable)
        Play();
}

void ParticleSystem::OnDisable() {
    Renderer::OnDisable();
    Stop();
    Clear();
}

void ParticleSystem::Play() {
    state_ = State::Starting;
}

void ParticleSystem::Emit(int count) {
    for (int emitted = 0; emitted < count; ++emitted)
        EmitOne(GameClock().Time());
}

void ParticleSystem::OnLateUpdate() {
    // An idle one, of which a crowd has many, reads no more of itself than this.
    if (state_ == State::Stopped && particles_.empty())
        return;
    const double now = GameClock().Time();
    if (state_ == State::Starting) {
        state_ = State::Running;
        start_ = now;
        // Dated back by the longest lifetime, the loop below fills in what would be alive by now:
        // with Lifetime.y 2 and Rate 10 that is about 20 births, the expired ones erased in this
        // same update.
        nextBirth_ = Prewarm ? now - Lifetime.y : now;
        Emit(Burst);
    }
    // Checked after the burst, so a system with no Rate still bursts once, and 1 / Rate below
    // never divides by zero.
    if (Rate <= 0 || (Duration > 0 && now - start_ > Duration))
        Stop();
    // Births keep their due times, not the frame's: at Rate 100 a 0.05 s frame makes about five,
    // 0.01 s apart in age.
    for (; state_ == State::Running && nextBirth_ <= now; nextBirth_ += 1 / Rate)
        EmitOne(nextBirth_);
    std::erase_if(particles_, [now](const Particle& particle) { return now - particle.Birth >= particle.Lifetime; });
}

void ParticleSystem::EmitOne(double birth) {
    const auto within = [this](Vec2 range) { return random_.Range(range.x, range.y); };
    const Affine space = Local ? Affine{} : Object().LocalToWorld();
    Particle particle{birth, within(Lifetime)};
    particle.Position = space.Point(Area * Vec2{within({-0.5f, 0.5f}), within({-0.5f, 0.5f})});
    // Normalized, so that the object's scale can bend the heading but leaves Speed alone.
    const Vec2 heading = Normalized(space.Vector(Rotated({1, 0}, Direction + Spread * within({-0.5f, 0.5f}))));
    particle.Velocity = heading * within(Speed);
    particle.Size = within(Size);
    particle.Spin = within(Spin);
    particle.Angle = Spin == Vec2(0) ? 0 : within({0, 360});
    particles_.push_back(particle);
}

Affine ParticleSystem::PlaceOf(const Particle& particle, float age) const {
    const float speedLeft = std::exp(-Drag * age);
    // The integral of speedLeft over the age: Drag 2 at age 1 gives about 0.43 s of full speed.
    // Without drag it would be 0 / 0, hence the plain age.
    const float travelled = Drag > 0 ? (1 - speedLeft) / Drag : age;
    const Vec2 position = particle.Position + particle.Velocity * travelled + Gravity * (age * age / 2);
    const float angle =
        Align ? AngleOf(particle.Velocity * speedLeft + Gravity * age) : particle.Angle + particle.Spin * age;
    return Affine::From(position, angle, Vec2(particle.Size * Lerp(1.0f, EndScale, age / particle.Lifetime)));
}

void ParticleSystem::Draw(Batcher& batcher, const Camera& camera, const Paint& paint) {
    // Read before the loop, whose SetTransform replaces the batcher's transform.
    const Affine space = Local ? batcher.Transform() : camera.WorldToScreen();
    const Rect quad = Rect::FromCenter({0, 0}, Sprite ? Sprite.Size() / Sprite.Size().x : Vec2(1));
    for (const Particle& particle : particles_) {
        const auto age = static_cast<float>(GameClock().Time() - particle.Birth);
        const float life = age / particle.Lifetime;
        Paint own = paint;
        own.Tint = paint.Tint * Lerp(Colors::White, EndColor, life);
        own.Tint.A *= FadeIn > 0 ? Clamp01(life / FadeIn) : 1;
        batcher.SetTransform(space * PlaceOf(particle, age));
        if (Sprite)
            batcher.DrawSprite(Sprite, quad, own);
        else
            batcher.FillRect(quad, own);
    }
}

ZEPHYRANT_COMPONENT(ParticleSystem);

} // namespace zephyrant
