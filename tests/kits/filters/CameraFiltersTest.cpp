/*
 * Draws one scene without filters, then with each camera filter switched on alone, and compares
 * pixels and draw calls.
 */
#include "kits/filters/CameraFilters.h"

#include "support/Drawing.h"
#include "support/SceneTest.h"

namespace zephyrant {
namespace {

using CameraFiltersTest = SceneTest;

TEST_F(CameraFiltersTest, EachChangesThePictureOnlyWhileItIsOn) {
    Service<Screen>().SetSize(320, 180);
    Load(R"(<Object name="Camera"><Camera Background="#203040"/>
          <RainbowFilter enabled="false"/><RainFilter enabled="false"/><BloodHitFilter enabled="false"/>
          <AuraFilter enabled="false"/><FxaaFilter enabled="false"/></Object>
        <Object name="Diamond" rotation="20" scale="5"><SpriteRenderer Sprite="Test/Shapes/White"/></Object>)");
    const Screenshot plain = DrawFrame();
    const auto components = At("Camera").GetComponents<Component>();
    // The first component is the Camera itself, so it is skipped; the filters follow it.
    for (Component* filter : std::span(components).subspan(1)) {
        SCOPED_TRACE(typeid(*filter).name());
        filter->SetEnabled(true);
        const Screenshot filtered = DrawFrame();
        EXPECT_FALSE(filtered.Pixels == plain.Pixels);
        EXPECT_THAT(filtered.At(160, 90), LooksLike(Colors::White));
        // A filter costs one draw call on top of the one for the plain picture.
        EXPECT_EQ(Service<Screen>().DrawCalls, 2);

        filter->SetEnabled(false);
        // Comparing with the first picture again shows that nothing of this filter lingers to
        // disturb the next.
        EXPECT_TRUE(DrawFrame().Pixels == plain.Pixels);
        EXPECT_EQ(Service<Screen>().DrawCalls, 1);
    }
}

} // namespace
} // namespace zephyrant
