/*
 * Names the physics layers and packs sets of them into 32 bits, one for each layer, so that
 * joining and testing sets is plain bit arithmetic.
 */
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string_view>

namespace zephyrant {

/// What an object is to the physics. The value is the layer's bit in a LayerMask.
enum class Layer : std::uint8_t {
    Default = 0,
    TransparentFX = 1,
    IgnoreRaycast = 2,
    Water = 4,
    UI = 5,
    Ground = 8,
    // Counts on from Ground, so Walls is 9 and PlatformsChecker 31, the last bit that a mask has.
    // An entry inserted here would move those after it to other bits.
    Walls,
    Platforms,
    OneWayPlatforms,
    Player,
    Enemy,
    Item,
    EnemyAlt,
    PlayerProjectiles,
    MovingObjects,
    MovingPlatforms,
    Foreground,
    MovingOneWayPlatforms,
    NoCollision,
    Background,
    Friendlies,
    Invulnerable,
    Enemies,
    Ladders,
    LevelBounds,
    Volumes,
    Projectiles,
    EnemyMelee,
    PlatformsChecker,
};

inline constexpr int LayerCount = 32;

struct LayerMask {
    std::uint32_t Bits = 0;

    constexpr LayerMask() = default;
    constexpr explicit LayerMask(std::uint32_t bits) : Bits(bits) {}
    // Implicit, so a Layer serves wherever a mask is taken: Walls gives 1 << 9, or 512. The
    // layer's value must be below 32, as a longer shift is undefined.
    constexpr LayerMask(Layer layer) : Bits(1u << static_cast<unsigned>(layer)) {}
    constexpr LayerMask(std::initializer_list<Layer> layers) {
        for (const Layer layer : layers)
            Bits |= LayerMask(layer).Bits;
    }

    static constexpr LayerMask All() { return LayerMask(~0u); }
    /// Layer names between semicolons, or "All".
    static LayerMask Parse(std::string_view text);

    constexpr bool Contains(Layer layer) const { return (Bits & LayerMask(layer).Bits) != 0; }
    constexpr LayerMask operator|(LayerMask other) const { return LayerMask(Bits | other.Bits); }
    bool operator==(const LayerMask&) const = default;
};

} // namespace zephyrant
