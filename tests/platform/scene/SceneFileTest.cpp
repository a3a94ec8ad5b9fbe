/*
 * Loads scenes, templates and a tiled map from text and checks the objects they make, the errors
 * they raise and the bounds they are held to. Gadget has fields of many kinds, and the fixture
 * writes a template, Test/Machine, that uses most of them. Good data is checked through the live
 * objects, while faulty data must throw a DataError that names the file and line. Copies of live
 * objects are tested beside this, since they must rewire the same handles and events.
 */
#include "platform/scene/Shape.h"
#include "platform/scene/Template.h"
#include "platform/scene/TypeBuilder.h"
#include "support/SceneTest.h"

namespace zephyrant {
namespace {

using testing::ElementsAre;
using testing::StartsWith;
using testing::ThrowsMessage;

class Gadget : public Component {
public:
    // Made by a child element of its Gadget. It describes its own fields, so its values are
    // checked for range just as the component's are.
    struct Cog {
        int Teeth = 0;
        static void Describe(auto& type) { type.Field("Teeth", &Cog::Teeth).Within(NotNegative); }
    };

    int Power = 0;
    /// Behind a setter.
    float Size = 1;
    std::string Label;
    // Given in the data as a path from the object that holds it, such as "Arm" or "../Door". A
    // path that leads nowhere is refused when the scene is loaded.
    Handle<Gadget> Twin;
    Template Spare;
    std::vector<Cog> Cogs;
    SceneEvent Used;
    Event<int> Charged;

    // The names given here are those that the data uses, whatever the members are called. The base
    // class describes its own part first.
    static void Describe(auto& type) {
        Component::Describe(type);
        type.Field("Power", &Gadget::Power);
        // Read and written through the getter and setter rather than directly, with the same range
        // check as a plain field.
        type.Property("Size", &Gadget::GetSize, &Gadget::SetSize).Within(AboveZero);
        type.Field("Label", &Gadget::Label);
        type.Field("Twin", &Gadget::Twin);
        type.Field("Spare", &Gadget::Spare);
        // Each Cog element adds one entry to the list, those of a template first.
        type.Field("Cog", &Gadget::Cogs);
        type.Field("Used", &Gadget::Used);
        type.Field("Charged", &Gadget::Charged);
        // Operations are what events can call by name. The value comes from the data or, if none
        // is given there, from the argument with which the event is raised.
        type.Operation("Boost", &Gadget::Boost);
        type.Operation("Append", &Gadget::Append);
    }

    float GetSize() const { return Size; }
    void SetSize(float size) { Size = size; }
    void Boost(int amount) { Power += amount; }
    void Append(std::string_view text) { Label += text; }
};

ZEPHYRANT_COMPONENT(Gadget);

class SceneFile : public SceneTest {
protected:
    SceneFile() {
        // The string needs a delimiter of its own, since the Append(a) call before a closing quote
        // would end a plain raw string. The scale of 2 matters in the tests below: Arm's position
        // of 1 is 2 units in the world.
        WriteData("templates/Test/Machine.xml", R"x(<Object scale="2" layer="Item">
            <Gadget Power="1" Label="base" Twin="Arm" Used="Arm:Append(a)"><Cog Teeth="8"/></Gadget>
            <Object name="Arm" position="1,0"><Gadget Power="2"/><Object name="Hand"/></Object></Object>)x");
    }
};

TEST_F(SceneFile, AnObjectExtendsItsTemplate) {
    // The Gadget element adds to the template's Gadget instead of making a second one: Power stays
    // 1, Label is replaced, and the new Cog comes after the template's, at index 1. Attributes
    // with dots reach into children.
    Load(R"(<Object name="M" template="Test/Machine" Arm.Gadget.Power="5" Arm.Hand.active="false">
              <Gadget Label="own" Spare="Test/Machine"><Cog Teeth="12"/></Gadget>
              <Object name="Arm/Hand" position="0,3"/>
            </Object>)");
    const Gadget& gadget = At<Gadget>("M");
    EXPECT_EQ(gadget.Power, 1);
    EXPECT_EQ(gadget.Label, "own");
    EXPECT_EQ(gadget.Twin->Power, 5);
    EXPECT_EQ(gadget.Cogs.at(1).Teeth, 12);
    // Arm at (1, 0) and Hand at (0, 3) add up to (1, 3), which the template's scale of 2 doubles.
    EXPECT_EQ(At("M/Arm/Hand").Position(), Vec2(2, 6));
    EXPECT_FALSE(At("M/Arm/Hand").IsActive());

    SceneObject& copy = gadget.Spare.Instantiate({.Position = Vec2(7, 0)});
    EXPECT_EQ(copy.Name(), "Machine");
    // The copy's Twin is its own Arm, not that of M: 7 + 1 * 2 = 9.
    EXPECT_EQ(copy.RequireComponent<Gadget>().Twin->Object().Position(), Vec2(9, 0));
}

TEST_F(SceneFile, EventsCallOperationsInOrderAndSkipTargetsThatAreGone) {
    // Calls add up instead of replacing each other: the template's "a", then the attribute's "b",
    // then the element's "c". Charged gives no value for Boost, so the 40 it is raised with is
    // passed on, and Arm's Power of 2 becomes 42.
    Load(R"x(<Object name="M" template="Test/Machine" Gadget.Used="Arm:Gadget.Append(b); /Far:SetActive(true)">
              <Gadget><Used target="Arm" call="Append" value="c"/><Charged target="Arm" call="Boost"/></Gadget>
            </Object>)x");
    // Far comes in a second scene, after the event that names it, so its path must be resolved
    // late and not when M is loaded.
    Load(R"(<Object name="Far" active="false"/>)", "Other");
    At<Gadget>("M").Used.Raise();
    At<Gadget>("M").Charged.Raise(40);
    EXPECT_EQ(At<Gadget>("M/Arm").Label, "abc");
    EXPECT_EQ(At<Gadget>("M/Arm").Power, 42);
    EXPECT_TRUE(At("Far").IsActive());

    At("M/Arm").Destroy();
    RunFrames();
    // Arm is gone by now, and its calls must be skipped without throwing.
    At<Gadget>("M").Used.Raise();
}

TEST_F(SceneFile, ACopyOfALiveObjectIsWiredAsItIsWithinItselfAndKeepsWhatIsOutsideOrGone) {
    Load(R"x(<Object name="Yard"><Object name="Door"><Gadget/></Object>
              <Object name="M" template="Test/Machine" Gadget.Charged="../Door:Boost"/></Object>)x");
    Gadget& door = At<Gadget>("Yard/Door");
    Gadget& machine = At<Gadget>("Yard/M");
    // Changes the live object away from what its template says, with one handle that leads out of
    // M and one that stays within it. The copy must follow this state and not the file.
    machine.Power = 7;
    machine.Twin = door;
    At<Gadget>("Yard/M/Arm").Twin = machine;

    SceneObject& copy = CopyObject(At("Yard/M"), {.Position = Vec2(0, 5)});
    auto& copied = copy.RequireComponent<Gadget>();
    auto& copiedArm = copy.Require("Arm").RequireComponent<Gadget>();
    // With no parent given, the copy stands at the top and not in Yard.
    EXPECT_EQ(copy.Path(), "M");
    EXPECT_EQ(copied.Power, 7);
    // One Cog, not two: the template's must not be added again to those copied.
    EXPECT_EQ(copied.Cogs.size(), 1);
    // A handle to something outside keeps its target, while one to something inside leads to the
    // matching part of the copy.
    EXPECT_EQ(copied.Twin.Get(), &door);
    EXPECT_EQ(copiedArm.Twin.Get(), &copied);

    // The copy's event reaches its own Arm and leaves the original's alone. Its other event still
    // reaches the door, although "../Door" would lead nowhere from where the copy stands.
    copied.Used.Raise();
    copied.Charged.Raise(3);
    EXPECT_EQ(copiedArm.Label, "a");
    EXPECT_EQ(At<Gadget>("Yard/M/Arm").Label, "");
    EXPECT_EQ(door.Power, 3);

    At("Yard/Door").Destroy();
    RunFrames();
    // What the original had lost is empty in the copy as well, and raising the event does nothing.
    auto& late = CopyObject(At("Yard/M")).RequireComponent<Gadget>();
    EXPECT_FALSE(late.Twin);
    late.Charged.Raise(3);
    // An object cannot be copied into one of its own children.
    EXPECT_THROW(CopyObject(At("Yard/M"), {.Parent = &At("Yard/M/Arm")}), std::logic_error);
}

// What the data places is checked; where the game moves it later is the game's own affair, a pooled copy's included.
TEST_F(SceneFile, AnOutlineBeyondTheWorldIsRefusedWhereItIsReadButNotWhenACopyIsMadeThere) {
    // The position alone is accepted; it is the outline around it, reaching to 1002 here and 1001
    // for the circle, that is refused.
    EXPECT_THAT([&] { Load(R"(<Object name="Far" position="1000,0" Shape.Box="0,0,2,1"/>)", "Far"); },
                ThrowsMessage<DataError>(testing::HasSubstr("Far: its Shape reaches beyond the world")));
    EXPECT_THAT([&] { Load(R"(<Object name="Far" position="1000,0"><CircleCollider Radius="1"/></Object>)", "Far"); },
                ThrowsMessage<DataError>(testing::HasSubstr("Far: its collider reaches beyond the world")));
    // Loaded within the world, then moved by code, so neither the move nor the copy made at the
    // new place may be checked as data is.
    Load(R"(<Object name="Near" position="10,0" Shape.Box="0,0,2,1"/>)");
    At("Near").SetPosition({1000, 0});
    EXPECT_EQ(CopyObject(At("Near")).RequireComponent<Shape>().WorldBounds().Min, Vec2(1000, 0));
}

TEST_F(SceneFile, FaultsAreRefusedWithFileAndLineAndLeaveNothingBehind) {
    // The inner object stands on the second line, and the error must name that line of the
    // template, not the scene that asked for it.
    WriteData("templates/Test/Loop.xml", "<Object>\n<Object template='Test/Loop'/></Object>");
    // An outline that takes long to split into convex pieces.
    std::string manyPoints;
    // Counts from 0 to 1000 inclusive, which gives 1,001 points, one too many. The angle ends at 5
    // radians, short of a full turn, so the outline does not run over itself.
    for (int point = 0; point <= 1000; ++point)
        manyPoints += fmt::format("{},{};", std::cos(point / 200.0), std::sin(point / 200.0));
    const std::pair<std::string, std::string> cases[] = {
        {"<Widget/>", "scenes/Test.xml:2: there is no component \"Widget\""},
        {"<Gadget Pwoer='1'/>", "scenes/Test.xml:2: Gadget has no field \"Pwoer\""},
        {"<Gadget Power='lots'/>", "scenes/Test.xml:2: Power: \"lots\" is not an integer"},
        {"<Gadget Twin='../Nobody'/>", "scenes/Test.xml:2: Twin: there is no object"},
        {"<Gadget Spare='Nothing'/>", "scenes/Test.xml:2: Spare: \"Nothing\" is not a template"},
        {"<Gadget Used='Explode'/>", "scenes/Test.xml:2: Used: A has no operation \"Explode\""},
        {"<Gadget Used='Boost'/>", "scenes/Test.xml:2: Used: Boost needs a value"},
        {"<Object postion='1,2'/>", "scenes/Test.xml:2: an object has no attribute \"postion\""},
        {"<BoxCollider/>", "scenes/Test.xml:2: A: a BoxCollider needs a Size, or a Shape on its object"},
        {"<PolygonCollider Points='1,1; 2,2'/>",
         "scenes/Test.xml:2: A: a PolygonCollider needs an outline that encloses"},
        {"<Object template='Nothing'/>", "scenes/Test.xml:2: template: there is no template \"Nothing\""},
        {"<Object template='Test/Loop'/>", "templates/Test/Loop.xml:2: template: \"Test/Loop\" contains itself"},
        {"<Shape Points='" + manyPoints + "'/>",
         "scenes/Test.xml:2: A: its Shape has 1001 points, more than the 1000 that an outline may have"},
        {"<PolygonCollider Points='" + manyPoints + "'/>", "scenes/Test.xml:2: A: its outline has 1001 points"},
    };
    for (const auto& test : cases) {
        EXPECT_THAT([&] { Load("<Object name='A' tag='Player'>\n" + test.first + "</Object>"); },
                    ThrowsMessage<DataError>(StartsWith(test.second)));
        // Objects made before the fault was met may still wait for a frame to be destroyed; only
        // after it can the count be zero.
        RunFrames();
        EXPECT_EQ(HandleTarget::LiveCount(), 0u) << test.first;
    }
}

// A chain of thousands of templates, each holding the next, overflowed the stack; two of the next in each of 23 files
// took gigabytes. What templates make is held to its bounds as it is read, and counted as it is: a child replaced or
// reached by a path counts for what it makes now.
TEST_F(SceneFile, WhatTemplatesMakeIsBoundedAsTheyAreRead) {
    // Deep/0 to Deep/15 are 16 templates, one inside the other, so Deep/16 is the first that is
    // too deep.
    WriteTemplateChain("Deep", 40, 1);
    // Each link makes itself and two of the next: Wide/2 makes 16,383 objects, and Wide/1 would
    // make 32,767, beyond the 25,000.
    WriteTemplateChain("Wide", 15, 2);
    WriteTemplateChain("Broad", 3, 40);
    // Nested/1 makes 63 levels of objects, and Nested/0 94; Nesting/0 would make 1,200.
    WriteTemplateChain("Nested", 3, 1, 30);
    WriteTemplateChain("Nesting", 20, 1, 60);
    // Big/0 makes 14,521 objects, Big/1 121.
    WriteTemplateChain("Big", 2, 120);
    WriteData("templates/Holder.xml", "<Object><Object name='Inner' template='Big/0'/></Object>");
    // These hold the next template only in a field and make no object of it, yet they count
    // towards the depth all the same.
    for (int link = 0; link < 40; ++link)
        WriteData(fmt::format("templates/Spare/{}.xml", link),
                  fmt::format("<Object><Gadget Spare='Spare/{}'/></Object>", link + 1));
    // Ends the chain properly, so that its depth is the only thing to refuse.
    WriteData("templates/Spare/40.xml", "<Object/>");
    // Outlines makes 15,000 points, in 15 children of as many points as an outline may have, and 6 children without.
    const std::string outline = LongestOutline();
    WriteData("templates/Outline.xml", "<Object><Shape Points='" + outline + "'/></Object>");
    std::string outlines = "<Object>";
    for (int child = 0; child < 15; ++child)
        outlines += fmt::format("<Object name='O{}' template='Outline'/>", child);
    std::string givenPoints;
    for (int child = 0; child < 6; ++child) {
        // These have no Shape in the template. The attributes below give each one 1,000 points,
        // and 15,000 + 6,000 is beyond the 20,000.
        outlines += fmt::format("<Object name='E{}'/>", child);
        givenPoints += fmt::format(" E{}.Shape.Points='{}'", child, outline);
    }
    WriteData("templates/Outlines.xml", outlines + "</Object>");
    // Holder makes 14,522 objects. Exchanging the 121 of Inner/1 for a Big/0 makes that 28,922, so
    // the bound must also be kept where an object changes its template's children. In the scene
    // with two Big/0, each alone is allowed, and the second one's line is named.
    const std::pair<std::string, std::string> cases[] = {
        {"<Object template='Deep/0'/>",
         "templates/Deep/15.xml:1: template: templates are nested more than 16 deep, at \"Deep/16\""},
        {"<Object template='Spare/0'/>",
         "templates/Spare/16.xml:1: Spare: templates are nested more than 16 deep, at \"Spare/17\""},
        {"<Object template='Wide/0'/>", "templates/Wide/1.xml:1: \"1\" makes more than 25000 objects"},
        {"<Object template='Broad/0'/>", "templates/Broad/0.xml:1: \"0\" makes more than 25000 objects"},
        {"<Object template='Nested/0'/>", "templates/Nested/0.xml:1: an object nests objects more than 64 deep"},
        {"<Object template='Nesting/0'/>", "templates/Nesting/1.xml:1: objects are nested more than 64 deep"},
        {"<Object name='A' template='Holder'>\n<Object name='Inner/1' template='Big/0'/></Object>",
         "scenes/Test.xml:2: \"A\" makes more than 25000 objects"},
        {"<Object name='A' template='Holder'>\n<Object name='Inner/1'><Object template='Big/0'/></Object></Object>",
         "scenes/Test.xml:2: \"A\" makes more than 25000 objects"},
        {"<Object template='Big/0'/>\n<Object template='Big/0'/>",
         "scenes/Test.xml:2: the scene makes more than 25000 objects"},
        {"<Object template='Outlines'/>\n<Object template='Outlines'/>",
         "scenes/Test.xml:2: the scene gives its outlines and paths more than 20000 points"},
        {"<Object name='A' template='Outlines'" + givenPoints + "/>",
         "scenes/Test.xml:1: \"A\" gives its outlines and paths more than 20000 points"},
        {"<Object name='A' template='Outlines'>\n<Object name='E0'><Object template='Outlines'/></Object></Object>",
         "scenes/Test.xml:2: \"A\" gives its outlines and paths more than 20000 points"},
    };
    // Sixty-three levels are just within the bound of 64, so this one must load.
    Load("<Object template='Nested/1'/>", "Shallow");
    for (const auto& [objects, says] : cases) {
        EXPECT_THAT([&] { Load(objects); }, ThrowsMessage<DataError>(testing::HasSubstr(says))) << objects;
        RunFrames();
    }
    // Inner, replaced, makes 121 rather than 14,521.
    Load("<Object name='A' template='Holder'><Object name='Inner' template='Big/1'/>"
         "<Object name='More' template='Big/0'/></Object>");
    // In all 1 + 121 + 14,521 = 14,643 objects. If the replaced Inner still counted, the sum would
    // be 29,043 and the load would be refused.
    EXPECT_EQ(At("A").ChildCount(), 2u);
    // Two outlines of 1,000 points given 3 in their place leave room for 5,000 more.
    std::string fiveMore;
    for (int child = 0; child < 5; ++child)
        fiveMore += "<Object template='Outline'/>";
    Load("<Object name='B' template='Outlines' O0.Shape.Points='0,0;1,0;0,1' O1.Shape.Points='0,0;1,0;0,1'>" +
         fiveMore + "</Object>");
    // The 15 with outlines, the 6 without and the 5 added here. The points come to 13,000 + 6 +
    // 5,000 = 18,006, within the 20,000.
    EXPECT_EQ(At("B").ChildCount(), 26u);
}

// Each number is held to the range of its field, not only to the largest that the game can handle.
TEST_F(SceneFile, ANumberOutOfItsFieldsRangeIsRefusedWithFileLineAndField) {
    // The range of Size begins at 0.001, so a tiny number above zero is refused like zero itself.
    // A scale may be negative, to mirror, but neither part may be near zero: "-1,2000" fails for
    // its 2000, not for its -1.
    const std::pair<std::string, std::string> cases[] = {
        {"<Gadget Size='0'/>", "scenes/Test.xml:2: Size: \"0\" is out of its range, from 0.001 to 1e+06"},
        {"<Gadget Size='-0'/>", "scenes/Test.xml:2: Size: \"-0\" is out of its range"},
        {"<Gadget Size='0.000001'/>", "scenes/Test.xml:2: Size: \"0.000001\" is out of its range"},
        {"<Gadget>\n<Cog Teeth='-1'/></Gadget>", "scenes/Test.xml:3: Teeth: \"-1\" is out of its range, from 0 to"},
        {"<Object scale='0,1'/>",
         "scenes/Test.xml:2: scale: \"0,1\" is out of its range, from 0.001 to 1000 either way"},
        {"<Object scale='-1,2000'/>", "scenes/Test.xml:2: scale: \"-1,2000\" is out of its range"},
        // Each covered the screen with one colour, or stood beyond the world.
        {"<ParticleSystem EndScale='1e6'/>", "scenes/Test.xml:2: EndScale: \"1e6\" is out of its range, from 0 to 100"},
        {"<WorldText Size='1e6'/>", "scenes/Test.xml:2: Size: \"1e6\" is out of its range, from 0.001 to 12"},
        {"<UiRect Size='1e6,10'/>", "scenes/Test.xml:2: Size: \"1e6,10\" is out of its range, from -16384 to 16384"},
        {"<Object position='1e6,0'/>", "scenes/Test.xml:2: position: \"1e6,0\" is out of its range, from -1024 to"},
        {"<Object rotation='1e6'/>", "scenes/Test.xml:2: rotation: \"1e6\" is out of its range, from -3600 to"},
    };
    for (const auto& test : cases) {
        EXPECT_THAT([&] { Load("<Object name='A'>\n" + test.first + "</Object>"); },
                    ThrowsMessage<DataError>(StartsWith(test.second)));
        RunFrames();
    }
    // Values that are unusual but in range must pass: a mirrored scale, a fraction as Size and
    // zero, the lowest number of teeth.
    Load(R"(<Object name="B" scale="-1,0.5"><Gadget Size="0.25"><Cog Teeth="0"/></Gadget></Object>)");
    EXPECT_EQ(At<Gadget>("B").Size, 0.25f);
}

TEST_F(SceneFile, ATiledMapBecomesObjectsInWorldUnits) {
    // Tiled measures in pixels from the top left with y downwards. A tile of 64 pixels becomes one
    // unit and y is turned over, so a point at (x, y) on this map, 640 pixels high, lands at (x /
    // 64, (640 - y) / 64).
    WriteData("levels/Yard.tmx", R"(<map width="20" height="10" tilewidth="64" tileheight="64">
        <properties><property name="template" value="Test/Machine"/><property name="scale" value="1"/></properties>
        <objectgroup>
          <object name="Arm" x="128" y="576"><point/></object>
          <object name="Box" type="Test/Machine" x="64" y="512" width="256" height="128">
            <properties><property name="Gadget.Power" value="9"/></properties></object>
        </objectgroup>
        <group name="Wing"><objectgroup><object name="Ramp" x="640" y="640"><polygon points="0,0 128,-64 128,0"/></object></objectgroup></group>
      </map>)");
    // Loads at once, so no frame has to pass before the objects are looked at.
    Service<World>().LoadSceneNow("Yard");
    EXPECT_EQ(At<Shape>("Yard").Bounds(), (Rect{{0, 0}, {20, 10}}));
    // The map takes the template for its root, and its point named "Arm" moves the template's Arm
    // instead of adding a child: 128 / 64 = 2 and (640 - 576) / 64 = 1. The map's scale of 1
    // replaces the template's 2.
    EXPECT_EQ(At<Gadget>("Yard").Twin->Object().Position(), Vec2(2, 1));
    // A rectangle's object stands at the middle of its bottom edge: (64 + 128) / 64 = 3 across,
    // and 512 + 128 = 640 is the foot of the map. Its outline, 4 by 2 units, is laid around that
    // point.
    EXPECT_EQ(At("Yard/Box").Position(), Vec2(3, 0));
    EXPECT_EQ(At<Shape>("Yard/Box").Bounds(), (Rect{{-2, 0}, {2, 2}}));
    EXPECT_EQ(At<Gadget>("Yard/Box").Power, 9);
    // The named group becomes an object in the path, while the layer without a name adds none.
    // Turning y over would make these points run clockwise, so they come in reverse order,
    // anticlockwise.
    EXPECT_THAT(At<Shape>("Yard/Wing/Ramp").Points, ElementsAre(Vec2(2, 0), Vec2(2, 1), Vec2(0, 0)));
}

} // namespace
} // namespace zephyrant
