/*
 * Exercises the record layer without scenes: observable properties and lists, commands, the event
 * bus, the container and the stored text form. The fixture registers controllers and creates one
 * Crate, and subscribers append to seen, so the expected lists show both values and order. The
 * last three tests read text into that crate.
 */
#include "kits/mvvm/CommandSignal.h"
#include "kits/mvvm/ComputedProperty.h"
#include "kits/mvvm/Container.h"
#include "kits/mvvm/Controller.h"
#include "kits/mvvm/EventBus.h"
#include "kits/mvvm/FieldTable.h"
#include "kits/mvvm/ObservableList.h"

#include "support/ApplicationTest.h"

namespace zephyrant {

using testing::ElementsAre;

namespace crates {

// Stored as its number, so 1 is Oak and 2 is refused.
enum class Wood { Pine, Oak };
struct FillCommand : CommandWith<int> {};

struct Crate : ViewModel {
    ObservableProperty<std::string> Label;
    ObservableProperty<int> Load;
    ObservableProperty<float> Weight;
    ObservableProperty<bool> IsOpen;
    ObservableProperty<Wood> Material;
    ObservableProperty<std::shared_ptr<Crate>> Inner;
    CommandSignal<FillCommand> Fill{*this};

    // The order here is also the order in the stored text, which StoredTextHasItsFormAndReadsBack
    // compares exactly.
    static void Describe(auto& type) {
        type.Field("Label", &Crate::Label);
        type.Field("Load", &Crate::Load);
        type.Field("Weight", &Crate::Weight);
        type.Field("IsOpen", &Crate::IsOpen);
        type.Field("Material", &Crate::Material);
        type.Field("Inner", &Crate::Inner);
    }

    void Write(SerializerStream& stream) const override { WriteProperties(*this, stream); }
    void Read(const SerializerStream& stream) override { ReadProperties(*this, stream); }
};

struct Barrel : ViewModel {};

struct CrateController : ControllerOf<Crate> {
    void Initialize(ViewModel& record) override {
        ControllerOf::Initialize(record);
        auto& crate = static_cast<Crate&>(record);
        crate.Fill.SetHandler([&crate](const FillCommand& fill) { crate.Load = crate.Load() + fill.Argument; });
    }
};

class ViewModelTest : public ApplicationTest {
protected:
    // Controllers come first because Create relies on the crate's controller to set the rule for
    // Fill.
    ViewModelTest() {
        Service<Container>().RegisterController(std::make_shared<CrateController>());
        Service<Container>().RegisterController(std::make_shared<ControllerOf<Barrel>>());
        crate = Service<Container>().Create<Crate>();
    }

    std::shared_ptr<Crate> crate;
    Subscriptions held;
    std::vector<int> seen;
};

TEST_F(ViewModelTest, EveryAssignmentReachesEverySubscriberWithItsOwnValue) {
    // Setting 9 inside the report of 12 starts a second report, which runs to its end first, so
    // the other subscriber gets -9 before -12. The filter holds back 9 itself, which ends the
    // nesting.
    held += crate->Load.Changes().Where([](int load) { return load > 9; }).Subscribe([&](int) { crate->Load = 9; });
    held += crate->Load.Changes().Select(std::negate()).Subscribe([&](int load) { seen.push_back(load); });
    crate->Load = 0;
    crate->Load = 12;
    EXPECT_THAT(seen, ElementsAre(0, -9, -12));
    EXPECT_EQ(crate->Load(), 9);
}

TEST_F(ViewModelTest, ComputedPropertyFollowsItsInputsUntilItForgetsThem) {
    ComputedProperty<int> twice([&] { return 2 * crate->Load(); });
    twice.DependOn(crate->Load);
    crate->Load = 4;
    // Load 4 gave 8; from here on inputs are not followed, or the 5 would make it 10.
    twice.ForgetInputs();
    crate->Load = 5;
    EXPECT_EQ(twice(), 8);
}

TEST_F(ViewModelTest, CommandRunsItsRuleFirstAndSurvivesLosingItsOwner) {
    // Drops the test's own reference while the command runs. The second subscriber must still be
    // able to lock the sender, so Execute has to keep the crate alive until it ends, after which
    // the registry counts none. The 3 shows that the rule had already run.
    held += crate->Fill.Subscribe([&](const FillCommand&) { crate = nullptr; });
    held += crate->Fill.Subscribe(
        [&](const FillCommand& fill) { seen.push_back(std::static_pointer_cast<Crate>(fill.Sender.lock())->Load()); });
    crate->Fill.Execute(3);
    EXPECT_THAT(seen, ElementsAre(3));
    EXPECT_EQ(Service<Container>().Require<CrateController>().Registry().Count(), 0u);
}

TEST_F(ViewModelTest, ListReportsWhatCameAndWent) {
    ObservableList<int> list;
    held += list.Subscribe([&](const ListChange<int>& change) {
        seen.insert(seen.end(), change.Added.begin(), change.Added.end());
        std::ranges::transform(change.Removed, std::back_inserter(seen), std::negate());
    });
    for (const int element : {1, 2, 1})
        list.Add(element);
    // Only the first 1 goes, leaving 2, 1. The failed removal reports nothing, Set reports the new
    // 3 and the old 2, and Clear then takes away 3 and 1.
    list.Remove(1);
    EXPECT_FALSE(list.Remove(7));
    list.Set(0, 3);
    list.Clear();
    EXPECT_THAT(seen, ElementsAre(1, 2, 1, -1, 3, -2, -3, -1));
}

TEST_F(ViewModelTest, BusAndContainerGoByExactType) {
    held += Service<EventBus>().Subscribe<int>([&](int number) { seen.push_back(number); });
    Service<EventBus>().Publish(1);
    // A float does not reach the subscriber for int, even though it would convert.
    Service<EventBus>().Publish(2.0f);
    EXPECT_THAT(seen, ElementsAre(1));

    auto& container = Service<Container>();
    const auto later = container.Create<Crate>();
    container.Register(crate, "a");
    container.Register(crate, "b");
    // Takes the name "a" from the first crate, which is still found under "b".
    container.Register(later, "a");
    EXPECT_THAT(container.ResolveAll<Crate>(), ElementsAre(later, crate));
    EXPECT_EQ(container.Resolve<Barrel>("a"), nullptr);
    EXPECT_THROW(container.Require<Crate>("c"), std::logic_error);
}

TEST_F(ViewModelTest, StoredTextHasItsFormAndReadsBack) {
    // This is the exact form that Write gives: a fraction stands in quotes, a whole number does
    // not, a label that looks like a number is bare, and a null record is an empty pair of braces.
    const std::string text =
        R"({"Label":"a \"b\"", "Load":-3, "Weight":"0.1", "IsOpen":true, "Material":1, "Inner":{"Identifier":"in", )"
        R"("CLRType":"crates::Crate", "Label":12, "Load":0, "Weight":2, "IsOpen":false, "Material":0, "Inner":{}}})";
    crate->Read(SerializerStream::FromText(text));
    EXPECT_EQ(crate->Weight(), 0.1f);
    EXPECT_EQ(crate->Inner()->Label(), "12");

    SerializerStream deep, shallow(false), list;
    crate->Write(deep);
    crate->Write(shallow);
    list.WriteList("Crates", {nullptr, nullptr});
    EXPECT_EQ(deep.Text(), text);
    EXPECT_FALSE(shallow.Has("Inner"));
    EXPECT_EQ(list.Text(), R"({"Crates":[ {}, {} ]})");
}

TEST_F(ViewModelTest, ANestedRecordThatTheContainerHoldsIsReadIntoOnlyWhenShared) {
    // This local record hides the fixture's subscriptions of the same name.
    const auto held = Service<Container>().Create<Crate>();
    held->Label = "held";
    Service<Container>().Register(held, "in");
    const std::string text = R"({"Inner":{"Identifier":"in", "CLRType":"crates::Crate", "Label":"stored"}})";

    // Apart makes a fresh record, so the one registered as "in" keeps its label; the default
    // reading below finds that record by its identifier and overwrites it.
    crate->Read(SerializerStream::FromText(text, SerializerStream::Records::Apart));
    EXPECT_NE(crate->Inner(), held);
    EXPECT_EQ(crate->Inner()->Label(), "stored");
    EXPECT_EQ(held->Label(), "held");

    crate->Read(SerializerStream::FromText(text));
    EXPECT_EQ(crate->Inner(), held);
    EXPECT_EQ(held->Label(), "stored");
}

TEST_F(ViewModelTest, DamagedTextIsRefused) {
    // Besides broken syntax, these hold values that do not fit: 99999999999 exceeds a 32-bit int,
    // 2 lies past Oak, and a Barrel is no Crate. A repeated or unknown name counts as damage too,
    // and the 100000 brackets must end in an exception instead of exhausting the stack.
    const std::string texts[] = {"",
                                 "[]",
                                 R"({"Load":1)",
                                 R"({"Load":"many"})",
                                 R"({"Load":1.5})",
                                 R"({"Load":99999999999})",
                                 R"({"Weight":"nan"})",
                                 R"({"Label":[]})",
                                 R"({"Material":2})",
                                 R"({"Inner":3})",
                                 R"({"Inner":{"CLRType":"Application"}})",
                                 R"({"Inner":{"CLRType":"crates::Barrel"}})",
                                 R"({"Inner":{"Identifier":"in", "CLRType":"crates::Crate", "Lable":"x"}})",
                                 R"({"Load":1, "Label":"a", "Load":2})",
                                 R"({"Inner":)" + std::string(100000, '[')};
    for (const std::string& text : texts)
        EXPECT_THROW(crate->Read(SerializerStream::FromText(text)), SerializationError) << text.substr(0, 50);
}

} // namespace crates

} // namespace zephyrant
