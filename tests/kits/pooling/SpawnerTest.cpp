/*
 * Checks the life cycle of spawned copies: pooled ones are rested and reused, others are
 * destroyed. A LifeCounter on a child of the template writes "+" and "-" for each spawn and
 * despawn, so a story tells how often a copy was really started and ended.
 */
#include "kits/pooling/Spawner.h"
#include "platform/scene/TypeBuilder.h"
#include "support/SceneTest.h"

namespace zephyrant {
namespace {

class LifeCounter : public Component, public IPoolListener {
public:
    std::string Story;
    void OnSpawned() override { Story += "+"; }
    void OnDespawned() override { Story += "-"; }
};

ZEPHYRANT_COMPONENT(LifeCounter);

class Pooling : public SceneTest {
protected:
    Pooling() {
        // The file has to exist before Template::Find looks for "Test/Dart".
        WriteData("templates/Test/Dart.xml",
                  R"(<Object scale="2"><Object name="Tip"><LifeCounter/></Object></Object>)");
        Load("");
    }

    static SceneObject& Spawn(Vec2 position = {}) {
        return Service<Spawner>().SpawnInPool(Template::Find("Test/Dart"), position);
    }
};

TEST_F(Pooling, ACopyIsReusedAfreshAndNothingOfItsLastLifeReachesTheNext) {
    SceneObject& dart = Spawn();
    const SpawnHandle firstLife = dart;
    dart.SetLocalScale({-2, 2});
    // This timer and the handle above belong to the first life; both come due during the second
    // and must not end it.
    Service<Spawner>().DespawnAfter(dart, 1);
    Service<Spawner>().Despawn(dart);
    // A repeated despawn must not put the copy into the pool twice, or two later spawns would
    // share it.
    Service<Spawner>().Despawn(dart);
    // The copy is not handed out again until the frame is over.
    EXPECT_NE(&Spawn(), &dart);
    RunFrames();

    EXPECT_EQ(&Spawn({3, 4}), &dart);
    EXPECT_NE(&Spawn(), &dart);
    EXPECT_EQ(dart.Position(), Vec2(3, 4));
    EXPECT_EQ(dart.LocalScale(), Vec2(2, 2));
    firstLife.Despawn();
    RunSeconds(2);
    EXPECT_TRUE(dart.IsActive());
    EXPECT_EQ(dart.GetComponentInChildren<LifeCounter>()->Story, "+-+");
}

TEST_F(Pooling, CopiesDieWithTheirSceneAndUnpooledOnesAtTheirDespawn) {
    const Handle<SceneObject> loner = Service<Spawner>().SpawnOutsidePool(Template::Find("Test/Dart"), {});
    const Handle<SceneObject> resting = Spawn();
    Service<Spawner>().Despawn(*loner);
    Service<Spawner>().Despawn(*resting);
    RunFrames();
    EXPECT_FALSE(loner);
    Service<World>().LoadSceneNow("Test");
    EXPECT_FALSE(resting);
    // The pool must have forgotten the copy that died with its scene and make a new one.
    EXPECT_TRUE(Spawn().IsActiveInHierarchy());
}

} // namespace
} // namespace zephyrant
