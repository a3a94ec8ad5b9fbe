/*
 * Turns hostile shots and melee swings near the hero into Threat boxes that Hits can project
 * forward in time. Each call of Threats sets the last call's sightings aside in earlier_, and
 * Notice either carries one over into present_ or decides afresh whether and when the source is
 * noticed. A source that is not asked about during one call is therefore forgotten.
 */
#include "play/player/Alertness.h"

#include "creatures/view/EnemyView.h"
#include "level/UniversalBullet.h"
#include "platform/animation/Animator.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"
#include "platform/physics/TriggerEvents.h"
#include "play/player/Sight.h"

namespace zephyrant::player {
namespace {

constexpr float ShareNoticed = 0.7f;
// Seconds.
constexpr float QuickestReaction = 0.22f;
constexpr float SlowestReaction = 0.42f;
/// A guess, since each enemy has its own.
constexpr float UsualWindUp = 0.45f;
/// Of what does not fly: a beam, an eruption.
constexpr float UsualBlast = 0.4f;
// An enemy's swings share one zone object, so a sighting has to expire for a later swing to be
// judged anew.
constexpr float LongestBlow = 1.5f;
constexpr float LongestFlight = 10;

constexpr Vec2 WatchedArea{22, 18};
constexpr float Clearance = 0.1f;

} // namespace

// Motion starts at From, while seconds and Until both count from now. With no velocity and a
// Gravity of 10, the box is 5 lower one second after From.
bool Threat::Hits(const Rect& body, float seconds) const {
    const float flown = seconds - From;
    return flown >= 0 && seconds <= Until &&
           Box.Moved(Velocity * flown - Vec2(0, Gravity * flown * flown / 2)).Expanded(Clearance).Overlaps(body);
}

std::vector<Threat> Alertness::Threats() {
    earlier_ = std::exchange(present_, {});
    std::vector<Threat> threats;
    WatchShots(threats);
    WatchBlows(threats);
    return threats;
}

void Alertness::WatchShots(std::vector<Threat>& threats) {
    const Rect watched = Rect::FromCenter(HeroMotor().Position, WatchedArea);
    for (const SceneObject* shot : HostileShots()) {
        const auto age = BoundsOf(*shot).Overlaps(watched) ? Notice(*shot, LongestFlight) : std::nullopt;
        if (!age)
            continue;
        const auto& bullet = shot->RequireComponent<UniversalBullet>();
        const auto& body = shot->RequireComponent<RigidBody>();
        // An enabled collider can hurt already. Otherwise a StartDelay of 1 seen for 0.3 seconds
        // leaves 0.7. Below zero the shot still counts for UsualBlast seconds, with From held at
        // 0.
        const float delay = shot->RequireComponent<Collider>().IsEnabled() ? 0 : bullet.StartDelay - *age;
        if (delay < -UsualBlast)
            continue;
        Threat threat{BoundsOf(*shot), delay == 0 ? body.Velocity : bullet.Speed};
        threat.Gravity = body.Kind == BodyKind::Dynamic ? body.GravityScale * Physics::Gravity : 0;
        threat.From = std::max(delay, 0.0f);
        threats.push_back(threat);
    }
}

void Alertness::WatchBlows(std::vector<Threat>& threats) {
    for (EnemyView* enemy : EnemiesInView()) {
        const SceneObject& zone = enemy->MeleeCollider->Object();
        const bool isSwinging = zone.IsActive() || enemy->RequireComponent<Animator>().IsPlaying("MeleeAttack");
        // A swing seen for 0.2 seconds is expected to land in 0.25.
        if (const auto age = isSwinging ? Notice(zone, LongestBlow) : std::nullopt)
            threats.push_back({BoundsOf(zone), enemy->Body().Velocity, 0, std::max(UsualWindUp - *age, 0.0f)});
    }
}

std::optional<float> Alertness::Notice(const SceneObject& source, float lasts) {
    const double now = GameClock().Time();
    const auto known = std::ranges::find(earlier_, source.Id(), &Sighting::Source);
    // Carrying the sighting over keeps its first roll, so asking often does not raise the odds of
    // noticing. A missed source has an infinite NoticedAt and stays missed until it expires.
    if (known != earlier_.end() && now < known->FirstSeen + lasts)
        present_.push_back(*known);
    else if (chance_.Chance(ShareNoticed))
        present_.push_back({source.Id(), now, now + chance_.Range(QuickestReaction, SlowestReaction)});
    else
        present_.push_back({source.Id(), now, std::numeric_limits<double>::infinity()});
    const Sighting& sighting = present_.back();
    return now >= sighting.NoticedAt ? std::optional(static_cast<float>(now - sighting.FirstSeen)) : std::nullopt;
}

} // namespace zephyrant::player
