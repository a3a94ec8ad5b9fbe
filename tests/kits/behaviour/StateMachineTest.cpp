/*
 * Writes small state graphs as XML, loads each on an object of a scene, runs frames and checks the
 * state, variables or error text that result. Start wraps a graph with a String variable called
 * Trace, and the action of that name appends to it, so the order of entries, updates and exits
 * reads as one string. Tests of graphs that extend others write their files themselves.
 */
#include "kits/behaviour/StateMachine.h"

#include "kits/pooling/Spawner.h"
#include "support/SceneTest.h"

namespace zephyrant {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::ThrowsMessage;

/// Appends its steps to the variable Trace.
class Trace : public BehaviourAction {
public:
    explicit Trace(NodeReader& reader)
        : trace_(reader.Read<std::string>("trace", "$Trace")), name_(reader.Require<std::string>("Name").Get()),
          finishes_(reader.Flag("finishes")), quits_(reader.Flag("quits")) {}

    // The step is noted before the action stops itself. A finished action gets no more updates but
    // still its exit; a disabled one is also left out of later visits to the state.
    void OnEnter() override {
        Note("<");
        if (finishes_)
            Finish();
        if (quits_)
            Disable();
    }
    void OnUpdate() override { Note("."); }
    void OnExit() override { Note(">"); }

private:
    void Note(const std::string& step) { trace_.Set(trace_.Get() + name_ + step); }

    Parameter<std::string> trace_;
    std::string name_;
    bool finishes_;
    bool quits_;
};
ZEPHYRANT_BEHAVIOUR_NODE(Trace);

class StateMachineTest : public SceneTest {
protected:
    StateMachine& Start(const std::string& graph, const std::string& fields = "") {
        // A test may call this repeatedly, so each graph and object gets its own name.
        const std::string name = "Graph" + std::to_string(++graphs_);
        WriteData("graphs/" + name + ".xml", "<Graph><String name='Trace'/>\n" + graph + "</Graph>");
        Load(fmt::format("<Object name='{0}' position='5,0' scale='-1,1'><StateMachine Graph='{0}' {1}/>"
                         "<Object name='Lamp' active='false'/></Object>",
                         name, fields));
        return At<StateMachine>(name);
    }

    template <class T>
    static T Value(StateMachine& machine, std::string_view name) {
        return std::get<T>(machine.FindVariable(name)->Value);
    }

private:
    int graphs_ = 0;
};

// Action a does not finish, so the first transition stays shut and the timed one restarts the
// state. All three get their exit, but the second visit skips c, which is still switched off.
TEST_F(StateMachineTest, ActionsRunInOrderUntilTheyFinishOrSwitchThemselvesOff) {
    auto& machine = Start(R"(<State name="Only"><Trace Name="a"/><Trace Name="b" finishes="true"/>
                               <Trace Name="c" quits="true"/><Goto state="Only" finished="true"/>
                               <Goto state="Only" after="0.03"/></State>)");
    RunFrames(3);
    EXPECT_EQ(Value<std::string>(machine, "Trace"), "a<b<c<a.a.a>b>c>a<b<");
}

// The run starts in A, the base's first state, with the derived N: 2 + 10 = 12. The derived B
// replaces the base's whole, so 100 is not added and the run goes on to C.
TEST_F(StateMachineTest, AGraphThatExtendsAnotherReplacesItsNamesakesAndKeepsItsFirstState) {
    WriteData("graphs/Base.xml", R"(<Graph><Int name="N" value="1"/>
        <State name="A"><AddInt store="$N" Value="10"/><Goto state="B"/></State>
        <State name="B"><AddInt store="$N" Value="100"/></State></Graph>)");
    WriteData("graphs/Derived.xml", R"(<Graph extends="Base"><Int name="N" value="2"/>
        <State name="C"/><State name="B"><Goto state="C"/></State></Graph>)");
    Load("<Object name='Derived'><StateMachine Graph='Derived'/></Object>");
    RunFrames(5);
    EXPECT_EQ(At<StateMachine>("Derived").CurrentState(), "C");
    EXPECT_EQ(Value<int>(At<StateMachine>("Derived"), "N"), 12);
}

/// A graph is read with the scene that names it, so that a faulty one refuses the scene before it is entered.
TEST_F(StateMachineTest, RefusesAGraphThatExtendsItself) {
    WriteData("graphs/Loop.xml", "<Graph extends='Loop'><State name='A'/></Graph>");
    EXPECT_THAT([&] { Load("<Object name='Loop'><StateMachine Graph='Loop'/></Object>"); },
                ThrowsMessage<DataError>(HasSubstr("Loop.xml:1: the graph extends itself")));
}

TEST_F(StateMachineTest, CountsComparesAndIsInterruptedFromAnyState) {
    auto& machine = Start(R"(<Int name="Laps"/><Float name="Goal" value="9"/><Bool name="Alarm"/>
        <State name="Run"><AddInt store="$Laps" Value="1"/><Wait Seconds="0.2..0.3"/>
          <Goto state="Never" chance="0"/>
          <Goto state="Rest" finished="true"><Compare Value="$Laps" AtLeast="$Goal"/></Goto>
          <Goto state="Run" finished="true"/></State>
        <State name="Rest"/><State name="Never"/><State name="Flee"><Trace Name="f" finishes="true"/></State>
        <AnyState><Goto state="Flee" if="$Alarm"/></AnyState>)",
                          "Variables='Goal=3'");
    // Variables sets Goal to 3 in place of 9, so Run is visited three times, with a wait of 0.2 to
    // 0.3 seconds each. That takes 0.6 to 0.9 seconds: not yet over at 0.58, but over at 1.0.
    RunSeconds(0.58);
    EXPECT_EQ(machine.CurrentState(), "Run");
    RunSeconds(0.42);
    EXPECT_EQ(machine.CurrentState(), "Rest");
    EXPECT_EQ(Value<int>(machine, "Laps"), 3);
    machine.SetVariable("Alarm", true);
    RunFrames(5);
    // Alarm stays true for all five frames, yet Flee is entered once: the transition does not
    // restart the state it leads to.
    EXPECT_EQ(Value<std::string>(machine, "Trace"), "f<");
    EXPECT_THROW(machine.SetVariable("Alarm", 1), std::invalid_argument);
}

TEST_F(StateMachineTest, WaitsWhilePausedAndStartsOverInEachLife) {
    auto& machine = Start(R"(<Int name="Visits"/>
        <State name="First"><AddInt store="$Visits" Value="1"/><Goto state="Gone" after="0.1"/></State>
        <State name="Gone"><Call Operation="SetActive" Value="false"/><Trace Name="never"/></State>)");
    machine.Pause();
    RunFrames(3);
    EXPECT_EQ(machine.CurrentState(), "");
    machine.Start();
    RunSeconds(0.3);
    EXPECT_FALSE(machine.Object().IsActive());
    // The call deactivates the machine's own object, so the action after it must not be entered.
    EXPECT_EQ(Value<std::string>(machine, "Trace"), "");
    machine.Object().SetActive(true);
    RunFrames();
    EXPECT_EQ(machine.CurrentState(), "First");
    // A new life resets the variables too; a count carried over would give 2.
    EXPECT_EQ(Value<int>(machine, "Visits"), 1);
}

TEST_F(StateMachineTest, SpawnsAheadOfAMirroredObjectAndCallsAChild) {
    WriteData("templates/Spark.xml", "<Object/>");
    auto& machine = Start(R"(<State name="Only"><Spawn Template="Spark" Offset="2,1" Lifetime="1"/>
                               <Call Target="Lamp" Operation="SetActive" Value="true"/></State>)");
    RunFrames();
    // The negative x scale mirrors the offset: 5 - 2 = 3 and 0 + 1 = 1.
    EXPECT_EQ(At("Spark").Position(), Vec2(3, 1));
    EXPECT_TRUE(machine.Object().Require("Lamp").IsActive());
    RunSeconds(1.1);
    EXPECT_FALSE(At("Spark").IsActive());
}

TEST_F(StateMachineTest, RefusesABadGraphByLine) {
    // Trace exists but is a String, so a numeric parameter finds no variable of that name. The
    // last case closes the first state to declare a variable and opens a second, which the
    // wrapper's end tag closes; the variable's initial 100000 is held against the parameter's
    // range.
    const std::pair<std::string, std::string> cases[] = {
        {"<Dance/>", "no action or condition Dance"},
        {"<Wait Seconds='1' Secs='2'/>", "no parameter Secs"},
        {"<Wait Seconds='$Trace'/>", "no variable $Trace"},
        {"<Wait Seconds='soon'/>", "soon"},
        {"<Goto state='Elsewhere'/>", "no state Elsewhere"},
        {"<Compare Value='1'/>", "out of place"},
        {"<Spawn Template='Nothing'/>", "Nothing"},
        {"<Wait Seconds='1e6'/>", "Seconds: \"1e6\" is out of its range, from 0 to 3600"},
        {"<Wait Seconds='nan'/>", "Seconds: \"nan\" is not a number"},
        {"<Goto state='Only' after='-1'/>", "after: \"-1\" is out of its range"},
        {"<Goto state='Only' chance='2'/>", "chance: \"2\" is out of its range, from 0 to 1"},
        {"<Goto state='Only' after='1..1e5'/>", "after: \"1..1e5\" is out of its range"},
        {"</State><Float name='Long' value='1e5'/><State name='Two'><Wait Seconds='$Long'/>",
         "Seconds: \"$Long\", which is \"100000\" is out of its range"},
    };
    for (const auto& [content, message] : cases)
        EXPECT_THAT([&] { Start("<State name='Only'>" + content + "</State>"); },
                    ThrowsMessage<DataError>(AllOf(HasSubstr(".xml:2"), HasSubstr(message))));
}

} // namespace
} // namespace zephyrant
