/*
 * Checks the easing functions as plain calculations, without a scene. Ease takes a curve type, two
 * end values and a time, and the tests go from known points on the curves to the exact ends, then
 * to the value types it can blend and finally to rotations.
 */
#include "engine/tween/Easing.h"

#include "platform/animation/Curve.h"

#include <gtest/gtest.h>

namespace zephyrant {
namespace {

using Easing::Ease;
using enum EaseTypes;

TEST(EasingTest, MeetsTheReferenceValues) {
    // Two rows are special: ExpoIn just after the start is already near 0.001, since the raw curve
    // does not reach 0, and the unknown type 42 behaves as linear.
    const std::vector<std::tuple<EaseTypes, float, float>> cases{
        {QuadOut, 0.5f, 0.75f},      {CubicInOut, 0.25f, 0.0625f},
        {QuartIn, 0.5f, 0.0625f},    {QuintOutIn, 0.25f, 0.4844f},
        {SineIn, 0.5f, 0.2929f},     {ExpoIn, 0.5f, 0.0312f},
        {ExpoIn, 1e-6f, 0.001f},     {CircOut, 0.5f, 0.866f},
        {ElasticOut, 0.1f, 1.25f},   {BackIn, 0.5f, -0.0877f},
        {BounceOut, 0.5f, 0.7656f},  {BounceIn, 0.5f, 0.2344f},
        {BounceOut, 0.2f, 0.3025f},  {BounceOut, 0.8f, 0.94f},
        {BounceOut, 0.95f, 0.9845f}, {static_cast<EaseTypes>(42), 0.3f, 0.3f}};
    for (const auto& [type, time, expected] : cases)
        EXPECT_NEAR(Ease(type, 0.0f, 1.0f, time), expected, 1e-4f) << EnumName(type) << " at " << time;
}

TEST(EasingTest, EveryCurveIsExactAtItsEndsAndEveryDoubleFormHalfwayInTheMiddle) {
    for (const EaseTypes type : EnumValues<EaseTypes>()) {
        SCOPED_TRACE(EnumName(type));
        // The comparison is exact, so rounding must not creep in at the ends. Custom without a
        // curve is the exception and gives the end value at time 0; times above 1 give the end
        // value too.
        EXPECT_EQ(Ease(type, 0.1f, -7.3f, 0), type == Custom ? -7.3f : 0.1f);
        EXPECT_EQ(Ease(type, 0.1f, -7.3f, 1.2f), -7.3f);
        if (EnumName(type).ends_with("InOut") || EnumName(type).ends_with("OutIn")) {
            EXPECT_EQ(Ease(type, 0.0f, 1.0f, 0.5f), 0.5f);
        }
    }
}

TEST(EasingTest, EasesEveryTypeOfValue) {
    const Curve half = Curve::Parse("0:0.5");
    const Curve beyond = Curve::Parse("0:3");
    // Whole numbers are cut towards zero: -5.5 becomes -5.
    EXPECT_EQ(Ease(Linear, 0, -10, 0.55f), -5);
    EXPECT_EQ(Ease(Custom, Vec3(0), Vec3(4), 0.25f), Vec3(1));
    // The curve yields 3, which would give 12, but the result stops at the end value 4. Linear, in
    // the next check, ignores the curve.
    EXPECT_EQ(Ease(Custom, 0.0f, 4.0f, 0, &beyond), 4);
    EXPECT_EQ(Ease(Linear, 0.0f, 4.0f, 0, &beyond), 0);
    EXPECT_EQ(Ease(Custom, Rect{}, Rect{{2, 2}, {6, 10}}, 0.9f, &half), (Rect{{1, 1}, {3, 5}}));
    // The last side would be 4.5 and is cut to 4.
    EXPECT_EQ(Ease(Linear, RectOffset{}, {2, 4, 6, 9}, 0.5f), (RectOffset{1, 2, 3, 4}));
    const DoubleColor pair = Ease(QuadIn, DoubleColor{Colors::Black, Colors::White}, {Colors::Red, Colors::Blue}, 0.5f);
    EXPECT_EQ(pair[0], (Color{0.25f, 0, 0}));
    EXPECT_EQ(pair[1], (Color{0.75f, 0.75f, 1}));
    EXPECT_THROW(pair[-1], std::out_of_range);
}

TEST(EasingTest, RotationsGoTheLongWayRoundOrBlendTheirComponents) {
    for (int axis : {1, 2}) {
        Vec3 from(0), to(0);
        from[axis] = 350;
        to[axis] = 10;
        // From 350 to 10 degrees the angle runs back through 180, not the short 20 degrees across
        // zero.
        EXPECT_NEAR(EulerAnglesOf(Ease(Linear, FromEulerAngles(from), FromEulerAngles(to), 0.5f))[axis], 180, 0.01f);
    }
    EXPECT_LT(glm::distance(EulerAnglesOf(FromEulerAngles({20, 130, 250})), Vec3(20, 130, 250)), 0.01f);
    const Quaternion fast =
        Ease(Linear, FromEulerAngles({0, 0, 0}), FromEulerAngles({0, 0, 180}), 0.5f, nullptr, RotationModes::Fast);
    // Fast mode averages the components of (w 1, z 0) and (w 0, z 1) and does not normalise, which
    // leaves 0.5 rather than 0.707.
    EXPECT_NEAR(fast.w, 0.5f, 1e-5f);
    EXPECT_NEAR(fast.z, 0.5f, 1e-5f);
}

} // namespace
} // namespace zephyrant
