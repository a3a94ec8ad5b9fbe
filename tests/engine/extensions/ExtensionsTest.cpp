/*
 * Checks how text is parsed into values and how scene helpers find, spawn and walk objects.
 * Parsing works on plain strings, while the other tests load a small scene and go through the
 * templates and components in it.
 */
#include "engine/extensions/SceneObjectExtensions.h"
#include "engine/extensions/StringParseUtils.h"
#include "engine/extensions/TemplateCollection.h"
#include "support/SceneTest.h"

namespace zephyrant {
namespace {

using StringParseUtils::ParseOrDefault;

enum class Quality { Normal, Legendary };

TEST(StringParseUtils, WhatDoesNotParseGivesTheDefault) {
    // Surrounding blanks are allowed, but a fraction or an exponent is not a whole number, and
    // 2147483648 is one more than int can hold.
    for (const auto& [text, expected] : {std::pair{" 42 ", 42}, {"4.5", -1}, {"1e3", -1}, {"", -1}, {"2147483648", -1}})
        EXPECT_EQ(ParseOrDefault(text, -1), expected) << text;
    for (const auto& [text, expected] : {std::pair{"0.75", 0.75f}, {"0,75", -1.0f}, {"-1.5E2", -150.0f}})
        EXPECT_EQ(ParseOrDefault(text, -1.0f), expected) << text;
    for (const auto& [text, expected] : {std::pair{"TRUE", true}, {" true ", true}, {"1", false}, {"yes", false}})
        EXPECT_EQ(ParseOrDefault(text, false), expected) << text;
    EXPECT_EQ(ParseOrDefault("Legendary", Quality::Normal), Quality::Legendary);
    // Names must match exactly: unlike booleans, enum text is neither trimmed nor matched without
    // regard to case.
    for (const char* text : {"legendary", " Legendary", "1", ""})
        EXPECT_EQ(ParseOrDefault(text, Quality::Normal), Quality::Normal) << text;
}

TEST(StringParseUtils, AVectorNeedsThreeNumbers) {
    // Commas and semicolons both separate, empty parts are dropped, and whatever follows the third
    // number is ignored.
    for (const char* text : {"1,2,3", "1;2;3", "1, 2,, 3", "1,2,3,x"})
        EXPECT_EQ(ParseOrDefault(text, Vec3(0)), Vec3(1, 2, 3)) << text;
    EXPECT_EQ(ParseOrDefault("", Vec3(9)), Vec3(9));
    // Empty text gives the default, but text with too few numbers or a bad one throws instead.
    for (const char* text : {"1,2", "1,x,3"})
        EXPECT_THROW(ParseOrDefault(text, Vec3(0)), std::invalid_argument) << text;
}

using Extensions = SceneTest;

TEST_F(Extensions, ACollectionFindsAndSpawnsItsTemplates) {
    WriteData("templates/Test/A.xml", "<Object name='Twin'/>");
    WriteData("templates/Test/B.xml", "<Object name='Twin' tag='Enemy'/>");
    Load(
        R"(<Object name="Box" position="3,4" rotation="90"><TemplateCollection Templates="Test/A; Test/B"/></Object>)");
    EXPECT_EQ(SceneObjectExtensions::GetTemplate(At("Box"), "Twin").Name(), "Test/A");
    EXPECT_FALSE(SceneObjectExtensions::GetTemplate(At("Box"), "twin"));

    // -1 and 2 fall outside the two templates and are ignored; 1 spawns Test/B, the one tagged
    // Enemy, at the Box's position and rotation.
    for (const int index : {-1, 2, 1})
        At<TemplateCollection>("Box").InstantiateInPool(index);
    const SceneObject& copy = *Service<World>().FindWithTag("Enemy");
    EXPECT_EQ(copy.Position(), Vec2(3, 4));
    EXPECT_EQ(copy.Rotation(), 90);
}

TEST_F(Extensions, WalksSkipTheObjectItselfAndGrandchildren) {
    Load(R"(<Object name="Top"><TemplateCollection/>
              <Object name="A"><TemplateCollection/></Object>
              <Object name="B"><Object name="Deep"><TemplateCollection/></Object></Object>
            </Object>)");
    const auto hasCollection = [](SceneObject& object) {
        return MvcExtensions::GetComponentFromInterface<TemplateCollection>(object);
    };
    EXPECT_FALSE(TransformExtensions::TrueForAnyParent(At("Top"), hasCollection));
    // Deep has the parents B, without a collection, and Top, with one, so some parent passes but
    // not all of them.
    EXPECT_TRUE(TransformExtensions::TrueForAnyParent(At("Top/B/Deep"), hasCollection));
    EXPECT_FALSE(TransformExtensions::TrueForAllParent(At("Top/B/Deep"), hasCollection));

    std::string visited;
    for (const auto& collection : MvcExtensions::GetComponentsInDirectChildren<TemplateCollection>(At("Top"))) {
        // The object added during the walk is visited as well, so the children are read step by
        // step rather than gathered first.
        if (visited.empty())
            SceneObject::Create("Late", &At("Top")).AddComponent<TemplateCollection>();
        visited += collection.Object().Name();
    }
    EXPECT_EQ(visited, "ALate");
}

} // namespace
} // namespace zephyrant
