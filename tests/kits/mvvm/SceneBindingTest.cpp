/*
 * Checks that a scene brings up its kernel, reports its loading and unloading, and binds views to
 * Tank records. Start writes the kernel scene, loads a Depot scene around the given content and
 * runs five frames. Views, scene and event listener leave lines in one shared list, so the checks
 * cover the order of effects across them.
 */
#include "kits/mvvm/CommandSignal.h"
#include "kits/mvvm/ObservableList.h"
#include "kits/mvvm/ObservableProperty.h"
#include "kits/mvvm/SceneManagementService.h"
#include "kits/mvvm/SystemRegistrar.h"
#include "kits/mvvm/View.h"
#include "platform/scene/TypeBuilder.h"
#include "support/SceneTest.h"

namespace zephyrant {
namespace {

using testing::ElementsAre;

struct Trace {
    std::vector<std::string> Lines;
};

void Note(std::string line) {
    Service<Trace>().Lines.push_back(std::move(line));
}

struct FillCommand : CommandWith<int> {};

// Describe makes Fuel known by name, so that Initial in a scene can set it; a name not described,
// such as Fule, is refused.
struct Tank : ViewModel {
    ObservableProperty<int> Fuel;
    ObservableList<int> Leaks;
    CommandSignal<FillCommand> Fill{*this};

    static void Describe(auto& type) { type.Field("Fuel", &Tank::Fuel); }
};

struct TankController : ControllerOf<Tank> {
    void Initialize(ViewModel& record) override {
        auto& tank = static_cast<Tank&>(record);
        // A view that binds to this record first hears these starting values, as "fuel 1" and
        // "+7".
        tank.Fuel = 1;
        tank.Leaks.Add(7);
        tank.Fill.SetHandler([&tank](const FillCommand& command) { tank.Fuel = tank.Fuel() + command.Argument; });
    }
};

struct TankRegistrar : SystemRegistrar {
    void Load() override {
        RegisterControllers<TankController>();
        RegisterViewModel<Tank>("Main");
    }
};

struct TankView : ViewOf<Tank> {
    void Bind() override {
        BindProperty("Fuel", Model().Fuel, &TankView::FuelChanged);
        BindCommand("Fill", Model().Fill, [] { Note("filled"); });
        BindCollection(
            "Leaks", Model().Leaks, [](int leak) { Note(fmt::format("+{}", leak)); },
            [](int leak) { Note(fmt::format("-{}", leak)); });
    }

    void FuelChanged(int fuel) {
        Note(fmt::format("fuel {}", fuel));
        // Destroying the view inside its own callback tests that a command under way copes with
        // losing a listener.
        if (fuel > 100)
            Object().DestroyNow();
    }
};

// Placed on a child of the view's object, it gets its record through that view, even while the
// child is inactive.
struct TankGauge : ViewAttachment {
    void Bind() override { Note("gauge on " + Model<Tank>().Identifier); }
    void Unbind() override { Note("gauge off"); }
};

struct DepotScene : SceneRoot {
    std::string DefaultKernelScene() const override { return "DepotKernel"; }
    void Arrive() override { Note("arrive"); }
};

struct DepotLoader : SceneLoaderTemplate<DepotScene> {
    Routine LoadScene(Handle<DepotScene>, Progress progress) override {
        co_await NextFrame();
        progress(1, "done");
    }
};

ZEPHYRANT_COMPONENT(TankRegistrar);
ZEPHYRANT_COMPONENT(TankView);
ZEPHYRANT_COMPONENT(TankGauge);
ZEPHYRANT_COMPONENT(DepotScene);
ZEPHYRANT_COMPONENT(DepotLoader);

class SceneBinding : public SceneTest {
protected:
    // The kernel scene must be written before Depot is loaded, since DepotScene asks for it by
    // name. It is persistent, so unloading Depot leaves it in place.
    void Start(const std::string& content) {
        WriteData("scenes/DepotKernel.xml", R"(<Scene persistent="true"><Object name="Kernel">
            <Kernel/><TankRegistrar/><SceneManagementService/><DepotLoader/></Object></Scene>)");
        Load("<Object name='Depot'><DepotScene/>" + content + "</Object>", "Depot");
        RunFrames(5);
    }

    // Taking the lines empties the list, so the next check sees only what came later.
    static std::vector<std::string> TakeTrace() { return std::exchange(Service<Trace>().Lines, {}); }
    static Tank& MainTank() { return Service<Container>().Require<Tank>("Main"); }
};

TEST_F(SceneBinding, TheFirstSceneBringsUpTheKernelAndScenesReportEachStep) {
    EventBus& bus = Service<EventBus>();
    const Subscription watch = bus.Subscribe<SceneLoadingEvent>([](const SceneLoadingEvent& event) {
        // Root may be null: Destructed and Loading come without a scene to name.
        Note(fmt::format("{}{}", EnumName(event.State), event.Root ? " " + event.Root->Name() : ""));
    });
    Start("");
    const auto arrival = {"arrive", "Instantiating Depot", "Instantiated Depot", "Update Depot", "Loaded Depot"};
    EXPECT_THAT(TakeTrace(), testing::ElementsAreArray(arrival));

    bus.Publish(UnloadSceneCommand{"Depot"});
    // The repeated command must add no events of its own.
    bus.Publish(UnloadSceneCommand{"Depot"});
    RunFrames(3);
    const auto settings = std::make_shared<SceneSettingsTemplate<DepotScene>>();
    bus.Publish(LoadSceneCommand{"Depot", settings});
    EXPECT_THAT(TakeTrace(), ElementsAre("Unloading Depot", "Unloaded Depot", "Destructed", "Loading"));
    RunFrames(5);
    EXPECT_THAT(TakeTrace(), testing::ElementsAreArray(arrival));
    EXPECT_EQ(At<DepotScene>("Depot").SettingsObject, settings);
    EXPECT_EQ(Service<World>().Roots().size(), 2u) << "one kernel and one scene";
}

TEST_F(SceneBinding, AViewHearsThePresentValueAndThenEveryAssignmentAfterTheRule) {
    Start("<Object name='V'><TankView Identifier='Main'/><Object active='false'><TankGauge/></Object></Object>");
    EXPECT_THAT(TakeTrace(), ElementsAre("arrive", "fuel 1", "+7", "gauge on Main"));

    At("Depot/V").SetActive(false);
    // An inactive view stays bound. Filling with 0 assigns 1 + 0 = 1, which is heard although the
    // value is the same, and the rule's effect comes before the command's own listener.
    MainTank().Fill.Execute(0);
    MainTank().Leaks.Set(0, 8);
    EXPECT_THAT(TakeTrace(), ElementsAre("fuel 1", "filled", "-7", "+8"));

    // 1 + 200 = 201 exceeds 100, so the view destroys itself and "filled" is not heard.
    MainTank().Fill.Execute(200);
    EXPECT_THAT(TakeTrace(), ElementsAre("fuel 201", "gauge off")) << "it destroyed itself in mid-command";
}

TEST_F(SceneBinding, AMisspeltInitialValueIsRefused) {
    Start(R"(<Object name="V"><TankView OverrideViewModel="true"><Initial Fule="5"/></TankView></Object>)");
    EXPECT_THAT(TakeErrors(), ElementsAre(testing::HasSubstr("no plain property \"Fule\"")));
}

TEST_F(SceneBinding, SwitchesAndInitialValuesComeFromTheScene) {
    Start(R"(<Object name="V"><TankView OverrideViewModel="true" Unbound="Fill; Leaks" OnlyWhenChanged="Fuel">
             <Initial Fuel="5"/></TankView></Object>)");
    auto& view = At<TankView>("Depot/V");
    view.Model().Fill.Execute(0);
    // Filling 5 with 0 was silent because of OnlyWhenChanged; this one changes it to 6 and is
    // heard. The next assignment goes to the Main tank, which this view ignores because it has a
    // record of its own.
    view.Model().Fill.Execute(1);
    MainTank().Fuel = 9;
    EXPECT_THAT(TakeTrace(), ElementsAre("arrive", "fuel 5", "fuel 6"));

    // Kept so that the old record can still be assigned after the view has moved to Main; that
    // assignment must go unheard.
    const auto own = Share(view.Model());
    view.OverrideViewModel = false;
    view.SetViewModel(Share(MainTank()));
    own->Fuel = 2;
    EXPECT_THAT(TakeTrace(), ElementsAre("fuel 9"));
}

} // namespace
} // namespace zephyrant
