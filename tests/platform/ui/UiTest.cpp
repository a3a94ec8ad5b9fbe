/*
 * Drives the UI the way a player does, by pointer, fingers, keys and gamepad, and checks
 * selection, clicks, layout and pixels. Show builds a canvas named "Ui" from a piece of XML and
 * notes the names of clicked buttons in Clicked, which most tests compare at their end. Input is
 * followed by frames that let the UI react, so the order of the steps in a test is part of what it
 * checks. Positions count from the centre of a 1280 by 720 layout unless an anchor says otherwise.
 */
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/ImmediateGui.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Slider.h"
#include "support/Clicking.h"
#include "support/Drawing.h"
#include "support/SceneTest.h"

namespace zephyrant {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

class UiTest : public SceneTest {
protected:
    void Show(const std::string& objects) {
        Load("<Object name='Ui'><Canvas/>" + objects + "</Object>");
        // Inactive buttons are included, since some tests open their panels later. Subscribing
        // happens once, so a button made after Show is not noted.
        for (Button* button : At("Ui").GetComponentsInChildren<Button>(true))
            button->OnClick.Subscribe([this, button] { Clicked.push_back(button->Object().Name()); }).Detach();
        SettleUi();
    }

    static Vec2 CenterOf(std::string_view path) { return PlaceOf(At(path)).Bounds().Center(); }

    // Feeds one pointer and then runs frames, so two calls in a row are two steps for the UI and
    // not one simultaneous change.
    void Finger(int id, Vec2 position, bool isDown) {
        Service<Input>().Devices().FeedPointer(id, position, isDown);
        RunFrames();
    }

    // Names without paths, in the order of the clicks.
    std::vector<std::string> Clicked;
};

TEST_F(UiTest, AnchorsHoldOnEveryScreenShape) {
    Show(R"(<Object name="Corner" position="-10,-20"><UiRect Anchor="TopRight" Size="100,50"/></Object>
            <Object name="Bar"><UiRect Anchor="FillBottom" Size="-80,100"/><GridLayout Columns="2" Cell="0,40" Spacing="20"/>
              <Object name="A"/><Object name="Off" active="false"/><Object name="B"/><Object name="C"/></Object>)");
    const auto expectBounds = [](const char* path, Rect expected) {
        const Rect bounds = PlaceOf(At(path)).Bounds();
        EXPECT_LT(glm::distance(bounds.Min, expected.Min) + glm::distance(bounds.Max, expected.Max), 0.01f) << path;
    };
    // The bar is 1280 - 80 = 1200 wide, from 40 to 1240, and two columns with a gap of 20 leave
    // (1200 - 20) / 2 = 590 for each. The inactive "Off" takes no cell, so B ends the first row
    // and C begins the second.
    expectBounds("Ui/Bar/B", {{650, 60}, {1240, 100}});
    expectBounds("Ui/Bar/C", {{40, 0}, {630, 40}});
    Service<Screen>().SetSize(2400, 1080);
    // The layout is scaled by the smaller of width / 1280 and height / 720, here 1080 / 720 = 1.5:
    // the right edge lies at 2400 - 10 * 1.5 = 2385.
    expectBounds("Ui/Corner", {{2235, 975}, {2385, 1050}});
    Service<Screen>().SetSize(1024, 768);
    // Now the width decides: 1024 / 1280 = 0.8, which makes the corner 80 by 40.
    expectBounds("Ui/Corner", {{936, 712}, {1016, 752}});
    expectBounds("Ui/Bar", {{32, 0}, {992, 80}});
}

TEST_F(UiTest, AClickSaysWhyItCannotLand) {
    Show(R"(<Object name="Under" template="Ui/Button"/>
            <Object name="Panel" template="Ui/Window">
              <Object name="Ok" template="Ui/Button" position="0,100"/>
              <Object name="Off" template="Ui/Button" position="0,-100" Button.Interactable="false"/>
              <Object name="Gone" template="Ui/Button" active="false"/>
            </Object>)");
    // "k" ends the path "Ui/Panel/Ok" but is no whole name in it, so it must not match.
    const std::pair<const char*, const char*> refusals[] = {
        {"Under", "covered by Ui/Panel/Shade"}, {"Off", "not interactable"}, {"Gone", "hidden"}, {"k", "no control"}};
    for (const auto& refusal : refusals)
        EXPECT_THAT([&] { Click(refusal.first); }, ThrowsMessage<std::runtime_error>(HasSubstr(refusal.second)));
    EXPECT_THAT(ClickableControls(), ElementsAre("Ui/Panel/CloseButton", "Ui/Panel/Ok"));

    Click("Panel/Ok");
    // Closing the window takes its shade away, and only then can "Under" be clicked.
    Click("CloseButton");
    Click("Under");
    EXPECT_THAT(Clicked, ElementsAre("Ok", "CloseButton", "Under"));
}

TEST_F(UiTest, SeveralFingersHoldAndSlide) {
    Show(R"(<Object name="Left" template="Ui/Slot" position="-100,0" Button.FollowsFinger="true"/>
            <Object name="Right" template="Ui/Slot" Button.FollowsFinger="true"/>
            <Object name="Fire" template="Ui/Slot" position="300,0"/>)");
    Finger(0, CenterOf("Ui/Left"), true);
    Finger(1, CenterOf("Ui/Fire"), true);
    EXPECT_TRUE(At<Button>("Ui/Left").IsPressed() && At<Button>("Ui/Fire").IsPressed());

    // Finger 0 slides between two buttons that follow a finger, so the press moves along with it.
    // Finger 1 began on "Fire", which does not follow: it keeps "Fire" pressed and does not press
    // "Left" on arrival.
    Finger(0, CenterOf("Ui/Right"), true);
    Finger(1, CenterOf("Ui/Left"), true);
    EXPECT_FALSE(At<Button>("Ui/Left").IsPressed());
    EXPECT_TRUE(At<Button>("Ui/Right").IsPressed() && At<Button>("Ui/Fire").IsPressed());

    Finger(1, CenterOf("Ui/Left"), false);
    EXPECT_FALSE(At<Button>("Ui/Fire").IsPressed());
    EXPECT_THAT(Clicked, ElementsAre()) << "a finger lifted elsewhere is no click";
}

TEST_F(UiTest, KeysSteerTheTopmostPanelOnly) {
    // The raw string needs the delimiter x because SetActive(true)" contains the two characters
    // that would end a plain one.
    Show(R"x(<Object name="Panel" template="Ui/Window" active="false">
              <Object name="A" template="Ui/Button" position="-150,0"/>
              <Object name="B" template="Ui/Button" position="150,0" Button.OnClick="../../Dialog:SetActive(true)"/>
            </Object>
            <Object name="Dialog" template="Ui/Window" active="false" UiRect.Size="400,300">
              <FocusScope Role="Dialog" OnCancel="SetActive(false)"/>
              <Object name="Yes" template="Ui/Button"/>
            </Object>
            <Object name="Bar" template="Ui/Button" position="-150,0" UiRect.Anchor="Top"><FocusScope Role="Shared"/></Object>)x");
    At<Button>("Ui/Bar").Select();
    Tap(Key::Space);
    EXPECT_THAT(Clicked, ElementsAre()) << "with no panel open, the keys play";

    At("Ui/Panel").SetActive(true);
    SettleUi();
    // "Bar" has a shared scope and can be reached from the panel, but not from the dialog, where a
    // second PadUp stays on the close button. PadA clicks B, which opens the dialog and moves the
    // selection to "Yes". Escape closes the dialog and gives the selection back to B.
    const std::pair<Key, const char*> steps[] = {
        {Key::LeftArrow, "A"}, {Key::UpArrow, "Bar"},       {Key::PadDown, "A"},         {Key::D, "B"},
        {Key::PadA, "Yes"},    {Key::PadUp, "CloseButton"}, {Key::PadUp, "CloseButton"}, {Key::Escape, "B"},
    };
    for (const auto& [key, expected] : steps) {
        Tap(key);
        EXPECT_EQ(SelectedName(), expected) << KeyName(key);
    }
    // The dialog is closed but the panel is still open, so the keys remain with the menu until
    // that closes too.
    EXPECT_EQ(Service<Input>().Mode(), InputMode::Menu);
    Click("CloseButton");
    EXPECT_EQ(Service<Input>().Mode(), InputMode::Play);
}

TEST_F(UiTest, SliderAndDropdownWorkByPointerAndKeys) {
    Show(R"(<Object name="Panel" template="Ui/Window">
              <Object name="Volume" template="Ui/Slider" position="0,100"/>
              <Object name="Choice" template="Ui/Dropdown" Dropdown.Options="One; Two; Three"/>
              <Object name="Below" template="Ui/Button" position="0,-110"/>
            </Object>)");
    // A click lands in the middle, which sets 0.5, and also selects the slider, so that the arrow
    // key then adds 0.05.
    Click("Volume");
    Tap(Key::RightArrow);
    EXPECT_FLOAT_EQ(At<Slider>("Ui/Panel/Volume").Value(), 0.55f);

    Click("Choice");
    Click("Two");
    EXPECT_EQ(At<Dropdown>("Ui/Panel/Choice").Value(), 1);
    // Enter unfolds the list at the current item, "Two"; one step down reaches "Three". A list
    // that began at "One" would end on 1 again.
    for (const Key key : {Key::Enter, Key::DownArrow, Key::Enter})
        Tap(key);
    EXPECT_EQ(At<Dropdown>("Ui/Panel/Choice").Value(), 2);
    // Folding the list returns the selection to the dropdown, and "Below" must have received none
    // of these clicks or keys.
    EXPECT_EQ(SelectedName(), "Choice");
    EXPECT_THAT(Clicked, ElementsAre());
}

TEST_F(UiTest, ADropdownWhoseItemHasNoTextSaysSoWhenItUnfolds) {
    WriteData("templates/Bare.xml", R"(<Object name="Bare"><UiRect Size="300,46"/><Toggle/></Object>)");
    Show(R"(<Object name="Choice" template="Ui/Dropdown" Dropdown.Options="One; Two" Dropdown.Item="Bare"/>)");
    Click("Choice");
    // There are two options but one error, named after the first item.
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Ui/Choice/Popup/List/One has no Text on or below it")));
}

TEST_F(UiTest, AScrollViewIsFlungWithinItsEdgesAndFollowsTheSelection) {
    Show(R"(<Object name="View"><UiRect Size="400,300" Clip="true"/><ScrollView Content="Map"/><FocusScope/>
              <Object name="Map"><UiRect Size="1000,300"/>
                <Object name="Near" template="Ui/Slot"/><Object name="Far" template="Ui/Slot" position="450,0"/>
              </Object></Object>)");
    // With game time stopped, the fling has to run on real time, as it must in a paused game.
    GameClock().SetTimeScale(0);
    const Vec2 start = CenterOf("Ui/View/Map/Near");
    // Moves right and up by equal steps and lets go while still moving, which gives the fling its
    // speed.
    for (const float dragged : {0.0f, 20.0f, 40.0f})
        Finger(0, start + dragged, true);
    Finger(0, start + 60.0f, false);
    RunSeconds(1);
    // The map is 600 wider than the view, so it can move 300 either way. Both are 300 high, which
    // leaves no room to move up.
    EXPECT_EQ(At("Ui/View/Map").LocalPosition(), Vec2(300, 0));
    EXPECT_THAT(Clicked, ElementsAre());

    Tap(Key::RightArrow);
    RunSeconds(1);
    // Scrolling to "Far" has pushed "Near" out of the view, yet the click below still reaches it.
    EXPECT_THAT(ClickableControls(), ElementsAre("Ui/View/Map/Far"));
    Click("Near");
    EXPECT_THAT(Clicked, ElementsAre("Near"));
}

TEST_F(UiTest, ImmediateButtonsTakeTheInputFromTheCanvases) {
    Show(R"(<Object name="Under" template="Ui/Button"/>)");
    // The subscription is held for the length of the test. The first button covers "Under", which
    // must not be clicked through it.
    const Subscription pass = Service<ImmediateGui>().Pass.Subscribe([this](ImmediateGui& gui) {
        if (gui.Button(Rect::FromCenter({640, 360}, {200, 50}), "Yes", GuiStyle::Box()))
            Clicked.push_back("Yes");
        if (gui.Button(Rect::FromSize({0, 600}, {200, 50}), "No", GuiStyle::Box()))
            Clicked.push_back("No");
    });
    // The buttons exist only once a pass has run, so a frame must come before the first click.
    RunFrames();
    Click("Yes");
    Tap(Key::DownArrow);
    Tap(Key::Enter);
    EXPECT_THAT(Clicked, ElementsAre("Yes", "No"));
}

TEST_F(UiTest, DrawsFilledClippedAndFaded) {
    Show(R"(<Object name="Back"><Image Color="#000000"/></Object>
            <Object name="Bar" position="0,200"><UiRect Size="400,40"/><Image Color="#ff0000" FillAmount="0.25"/></Object>
            <Object name="View"><UiRect Size="100" Clip="true"/><CanvasGroup Alpha="0.5"/>
              <Object name="Wide"><UiRect Size="400,40"/><Image Color="#0000ff"/></Object>
            </Object>)");
    const Screenshot shot = DrawFrame();
    // The bar spans x from 440 to 840 and a quarter of it is filled, up to 540; the two samples
    // lie 5 to either side of that.
    EXPECT_THAT(shot.At(535, 560), LooksLike(Colors::Red));
    EXPECT_THAT(shot.At(545, 560), LooksLike(Colors::Black));
    // The clip ends at 640 + 50 = 690. Inside it, blue at half alpha over black gives 0.5.
    EXPECT_THAT(shot.At(685, 360), LooksLike(Color{0, 0, 0.5f}));
    EXPECT_THAT(shot.At(695, 360), LooksLike(Colors::Black));
}

} // namespace
} // namespace zephyrant
