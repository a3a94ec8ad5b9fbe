#pragma once

#include "platform/scene/Component.h"
#include "platform/scenery/Dressing.h"

namespace zephyrant {

/// On a level's root: draws the theme's backdrop, and dresses every TerrainPiece below it. The root's Shape is the
/// extent of the level; a backdrop alone needs none.
class Scenery : public Component {
public:
    zephyrant::Theme Theme;
    /// The height of the floor from which the backdrop looks as it was composed.
    float Horizon = 4;

    static void Describe(auto& type) {
        Component::Describe(type);
        type.Field("Theme", &Scenery::Theme);
        type.Field("Horizon", &Scenery::Horizon);
    }

    /// Worked out when first needed, so a run that draws nothing never pays for it.
    const Dressing& Terrain();
    void ForgetTerrain() { terrain_.reset(); }

    void OnCreate() override;
    void OnEnable() override;

private:
    std::optional<Dressing> terrain_;
};

/// Something for the Scenery above it to dress. It may be switched on and off, but does not move.
class TerrainPiece : public Component {
public:
    enum class Form {
        Ground,   ///< The object's Shape, filled and trimmed.
        Ledge,    ///< A thin platform along the top of the Shape.
        Prop,     ///< The theme's sprite that has the object's name.
        Clearing, ///< Nothing is scattered within the Shape.
    };

    Form Kind = Form::Ground;

    static void Describe(auto& type) {
        Component::Describe(type);
        type.Field("Kind", &TerrainPiece::Kind);
    }

    void AddTo(TerrainPlan& plan) const;

    void OnCreate() override;
    void OnEnable() override { NotifyScenery(); }
    void OnDisable() override { NotifyScenery(); }

private:
    void NotifyScenery();

    Handle<Scenery> scenery_;
    Figure prop_;
};

} // namespace zephyrant
