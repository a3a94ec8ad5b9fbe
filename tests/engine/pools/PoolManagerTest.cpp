/*
 * Checks pools of reusable scene objects: Pop hands out an idle copy or makes more, and Push puts
 * one back. Copies come from a template or, for an object no pool knows, from the pushed object
 * itself. Pools start again when the scene changes.
 */
#include "engine/pools/PoolManager.h"

#include "engine/host/Quillon.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/TypeBuilder.h"
#include "support/SceneTest.h"

namespace zephyrant {
namespace {

class Latch : public Component {
public:
    Handle<SceneObject> Bolt;
    Handle<SpriteRenderer> Sign;
    SceneEvent Opened;

    static void Describe(auto& type) {
        Component::Describe(type);
        type.Field("Bolt", &Latch::Bolt);
        type.Field("Sign", &Latch::Sign);
        type.Field("Opened", &Latch::Opened);
    }
};

ZEPHYRANT_COMPONENT(Latch);

class PoolManagerTest : public SceneTest {
protected:
    PoolManagerTest() {
        WriteData("templates/Test/Bullet.xml", R"(<Object position="5,5"/>)");
        WriteData("scenes/Next.xml", "<Scene/>");
        Load("");
    }

    static SceneObject& Pop() { return PoolManager::Pop(Template::Parse("Test/Bullet")); }
};

TEST_F(PoolManagerTest, MakesTenAtOnceThenOneAtATime) {
    SceneObject& first = Pop();
    // The tenth copy comes out first, and the template's position of 5,5 is not kept.
    EXPECT_EQ(first.Path(), "Bullet Pool/Bullet_[10]");
    EXPECT_EQ(first.Position(), Vec2(0));
    // The nine inactive copies are left out, which leaves the pool object and the copy in use.
    EXPECT_EQ(At("Bullet Pool").Subtree(false).size(), 2);
    for (int more = 0; more < 9; ++more)
        Pop();
    EXPECT_EQ(PoolManager::Pop("Bullet", {1, 2})->Name(), "Bullet_[11]");
    EXPECT_EQ(PoolManager::Pop("Arrow"), nullptr);

    PoolManager::ResetPoolWithTag("Bullet");
    EXPECT_EQ(At("Bullet Pool").Subtree(false).size(), 1);
    EXPECT_EQ(Pop().Name(), "Bullet_[11]");
}

TEST_F(PoolManagerTest, ACopyPushedTwiceIsHandedOutOnce) {
    SceneObject& copy = Pop();
    PoolManager::Push(copy);
    // The second push must not store the copy again, or two callers would share it.
    PoolManager::Push(copy);
    EXPECT_FALSE(copy.IsActive());
    EXPECT_EQ(&Pop(), &copy);
    EXPECT_NE(&Pop(), &copy);
}

TEST_F(PoolManagerTest, AStrangerGetsAPoolOfItsLikenesses) {
    Load(R"(<Object name="Crate"><Object name="Lid"><SpriteRenderer Order="7"/></Object></Object>)", "Yard");
    PoolManager::Push(At("Crate"));
    // The pushed object itself is handed out first and stays outside the pool object; copies
    // follow, numbered like a template's.
    EXPECT_EQ(PoolManager::Pop("Crate"), &At("Crate"));
    EXPECT_EQ(PoolManager::Pop("Crate")->Name(), "Crate_[10]");
    EXPECT_EQ(At<SpriteRenderer>("Crate Pool/Crate_[10]/Lid").Order, 7);
    EXPECT_TRUE(At("Crate Pool/Crate_[10]/Lid").IsActiveInHierarchy());
}

TEST_F(PoolManagerTest, AStrangersLikenessesReferToTheirOwnPartsAndListenAsItDoes) {
    Load(R"x(<Object name="Sign"><SpriteRenderer/></Object>
             <Object name="Gate"><Latch Bolt="Bolt" Sign="/Sign" Opened="Bolt:SetActive(false)"/><Object name="Bolt"/>
             </Object>)x",
         "Yard");
    PoolManager::Push(At("Gate"));
    // Takes out the Gate itself, so the next Pop returns a copy.
    PoolManager::Pop("Gate");
    SceneObject& copy = *PoolManager::Pop("Gate");
    auto& latch = copy.RequireComponent<Latch>();
    // A reference into the copied object points at the copy's own part; one to an outside object
    // is kept.
    EXPECT_EQ(latch.Bolt.Get(), &copy.Require("Bolt"));
    EXPECT_EQ(latch.Sign.Get(), &At<SpriteRenderer>("Sign"));

    latch.Opened.Raise();
    EXPECT_FALSE(copy.Require("Bolt").IsActive());
    EXPECT_TRUE(At("Gate/Bolt").IsActive());
}

TEST_F(PoolManagerTest, StartsAfreshAfterEitherKindOfSceneChange) {
    Pop();
    Quillon::LoadLevelAfterDelay("Next", 0);
    RunFrames(3);
    EXPECT_EQ(Pop().Path(), "Bullet Pool/Bullet_[1]");
    // Leaves a returned copy in the pool, which would be handed out after the load if the pool
    // were not emptied.
    PoolManager::Push(Pop());
    Service<World>().LoadSceneNow("Next");
    EXPECT_EQ(Pop().Path(), "Bullet Pool/Bullet_[1]");
}

} // namespace
} // namespace zephyrant
