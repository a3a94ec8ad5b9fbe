/*
 * Connects a level's objects to the drawing of its theme. Scenery adds one renderer for the
 * backdrop and one for the terrain, and both get the dressed terrain through Terrain(), which
 * gathers the enabled pieces on first use and keeps the result. A piece that is switched on or off
 * discards that result, so the next draw works it out afresh.
 */
#include "platform/scenery/Scenery.h"

#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "platform/render/SpriteLibrary.h"
#include "platform/scene/Shape.h"
#include "platform/scene/TypeBuilder.h"
#include "platform/scenery/Backdrop.h"

namespace zephyrant {
namespace {

constexpr int BackdropOrder = -1000;
constexpr int TerrainOrder = 0;

class BackdropRenderer : public Renderer {
public:
    void Draw(Batcher& batcher, const Camera& camera, const Paint&) override {
        auto& scenery = RequireComponent<Scenery>();
        batcher.SetTransform(camera.WorldToScreen());
        // Ground often hides a third of the screen or more, and nothing need be painted behind it.
        const Rect air = scenery.Terrain().Land().AirWithin(camera.View());
        // Returning before the clip is pushed keeps every push matched by a pop.
        if (air.IsEmpty())
            return;
        batcher.PushClip(air);
        PaintBackdrop(batcher, scenery.Theme, camera.View(), scenery.Horizon, GameClock().Time());
        batcher.PopClip();
    }
};

class TerrainRenderer : public Renderer {
public:
    void Draw(Batcher& batcher, const Camera& camera, const Paint&) override {
        batcher.SetTransform(camera.WorldToScreen());
        RequireComponent<Scenery>().Terrain().Draw(batcher, camera.View());
    }
};

} // namespace

ZEPHYRANT_COMPONENT(Scenery);
ZEPHYRANT_COMPONENT(TerrainPiece);

void Scenery::OnCreate() {
    // A theme that was read has at least two sky colours, so an empty sky means none was set.
    if (Theme.Sky.empty())
        throw std::runtime_error("the scenery has no Theme");
    Object().AddComponent<BackdropRenderer>().Order = BackdropOrder;
    Object().AddComponent<TerrainRenderer>().Order = TerrainOrder;
}

void Scenery::OnEnable() {
    for (const Sprite sprite : Theme.Sprites())
        Service<SpriteLibrary>().UnpackAhead(sprite);
}

const Dressing& Scenery::Terrain() {
    // The reference returned holds only until ForgetTerrain. Props keep the order in which the
    // children are listed, which the plan takes as back to front.
    if (!terrain_) {
        const Shape* extent = GetComponent<Shape>();
        TerrainPlan plan{.World = extent ? extent->WorldBounds() : Rect{}};
        for (const TerrainPiece* piece : Object().GetComponentsInChildren<TerrainPiece>()) {
            if (piece->IsActiveAndEnabled())
                piece->AddTo(plan);
        }
        terrain_.emplace(plan, Theme);
    }
    return *terrain_;
}

void TerrainPiece::OnCreate() {
    scenery_ = Object().GetComponentInParent<Scenery>();
    // The sprite is looked up only here, so a later change of Kind or of the object's name does
    // not reach it.
    if (scenery_ && Kind == Form::Prop)
        prop_ = scenery_->Theme.FigureNamed(Object().Name());
}

// Only discards; several pieces switched between two draws cost a single rebuild.
void TerrainPiece::NotifyScenery() {
    if (scenery_)
        scenery_->ForgetTerrain();
}

void TerrainPiece::AddTo(TerrainPlan& plan) const {
    const Affine& place = Object().LocalToWorld();
    switch (Kind) {
    case Form::Ground:
        // The points moved into world space are the plan's own copy, so the Shape keeps its local
        // ones.
        for (Vec2& point : plan.Ground.emplace_back(RequireComponent<Shape>().Points))
            point = place.Point(point);
        break;
    case Form::Ledge:
        plan.Ledges.push_back(RequireComponent<Shape>().WorldBounds());
        break;
    case Form::Prop:
        plan.Props.push_back({prop_, place});
        break;
    case Form::Clearing:
        plan.Clearings.push_back(RequireComponent<Shape>().WorldBounds());
        break;
    }
}

} // namespace zephyrant
