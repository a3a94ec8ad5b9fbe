/*
 * Builds an AnimatorController from its XML file and keeps the finished one by name, so that later
 * requests get the same object. Load looks in the cache and on a miss runs a new ControllerReader.
 * The reader takes the parameters first, because conditions and speeds turn their names into
 * places in the list while the states are read. The names of target states are only noted, and are
 * checked once their layer is complete. All parts go into one result, to which ReadTracks adds
 * channels and sprites.
 */
#include "platform/animation/AnimatorController.h"

#include "platform/animation/TrackReader.h"

namespace zephyrant {
namespace {

using Condition = AnimatorController::Condition;
using Operand = AnimatorController::Operand;
using State = AnimatorController::State;
using Transition = AnimatorController::Transition;

constexpr float DefaultFade = 0.08f; // seconds

struct LoadedControllers {
    StringMap<AnimatorController> ByName;
};

/// A state plays at most a hundred times as fast as it was made; 0 holds it.
constexpr NumberRange PlaySpeed{0, 100};

bool IsParameter(const DataNode& node) {
    return node.Name == "Float" || node.Name == "Bool" || node.Name == "Trigger";
}

class ControllerReader {
public:
    AnimatorController Read(const DataNode& root) {
        root.RequireName("Animator");
        root.AllowOnly({"fade"});
        fade_ = root.Get("fade", DefaultFade, TimeSpan);
        DataNode unlayered{.Where = root.Where};
        // This first pass takes the parameters wherever they stand in the file, since ReadOperand
        // refuses a name that is not in the list yet. States and transitions outside a layer are
        // set aside.
        for (const DataNode& node : root.Children) {
            if (IsParameter(node))
                ReadParameter(node);
            else if (node.Name != "Layer")
                unlayered.Children.push_back(node);
        }
        // The loose elements become the first layer, ahead of the written ones, so their states
        // count as earlier for "like".
        if (!unlayered.Children.empty())
            ReadLayer(unlayered);
        for (const DataNode& node : root.Children)
            if (node.Name == "Layer")
                ReadLayer(node);
        // Moves the member out, as returning it by name would copy it; a reader therefore serves
        // for one document.
        return std::move(result_);
    }

private:
    void ReadParameter(const DataNode& node) {
        node.AllowOnly({"name", "value"});
        // Switches and triggers are stored as numbers too, 1 for true and 0 for false or no value.
        const float value =
            node.Name == "Float" ? node.Get("value", 0.0f) : static_cast<float>(node.Get("value", false));
        result_.Parameters.push_back({node.Get("name"), value, node.Name == "Trigger"});
    }

    Operand ReadOperand(std::string_view text, const NumberRange& range = AnyNumber) const {
        // A number wins over a parameter of the same spelling. The range binds constants only; a
        // parameter's value is not checked here.
        if (const auto constant = ParseFloat(text))
            return {.Constant = RequireWithin(*constant, range, text)};
        const int parameter = result_.FindParameter(Trim(text));
        if (parameter == AnimatorController::None)
            ThrowMalformed(text, "a number or a parameter");
        return {parameter};
    }

    Condition ReadCondition(std::string_view text) const {
        using enum Condition::Test;
        // The two-character signs must come first: in "a>=1" a search for ">" would leave "=1" as
        // the right side. As it is, the sides are "a" and "1".
        for (const auto& [sign, test] : std::initializer_list<std::pair<std::string_view, Condition::Test>>{
                 {">=", AtLeast}, {"!=", Different}, {">", Above}, {"=", Equal}})
            if (const std::size_t at = text.find(sign); at != std::string_view::npos)
                return {ReadOperand(text.substr(0, at)), test, ReadOperand(text.substr(at + sign.size()))};
        // Without a sign the right side stays the constant 0, so "a" holds when a differs from 0
        // and "!a" when it equals 0.
        return text.starts_with('!') ? Condition{ReadOperand(text.substr(1)), Equal} : Condition{ReadOperand(text)};
    }

    std::vector<Condition> ReadConditions(const DataNode& node, std::string_view attribute) const {
        const std::string text = node.Get(attribute, "");
        std::vector<Condition> conditions;
        for (const std::string_view piece : Split(text, ";"))
            conditions.push_back(node.Where.Blame(attribute, [&] { return ReadCondition(piece); }));
        return conditions;
    }

    Transition ReadTransition(const DataNode& node) {
        node.RequireName("Go");
        node.AllowOnly({"to", "when"});
        // The target may be a state further down, so it can be checked only at the end of
        // ReadLayer.
        targets_.emplace_back(node.Get("to"), node.Where);
        return {node.Get("to"), ReadConditions(node, "when")};
    }

    void ReadEvent(const DataNode& node, State& state) {
        node.AllowOnly({"time", "call"});
        const auto time = node.Get<float>("time", TimeSpan);
        // An event exactly at the end is accepted. This relies on the state's length being settled
        // before its children are read.
        if (time > state.Length)
            node.Fail("the time lies outside the state");
        const std::string calls = node.Get("call");
        for (const std::string_view call : Split(calls, ";")) {
            // The size before the push is the place that the new cue gets, so these two lines keep
            // their order.
            state.Events.push_back(static_cast<int>(result_.Cues.size()));
            result_.Cues.push_back(
                {time, node.Where.Blame("call", [&] { return SceneAction::Request::Parse(call); }), node.Where});
        }
    }

    const State& FindEarlier(const DataNode& node) const {
        // The layer being read is already in the list, so its finished states are found as well,
        // but not the state under construction. Among states of one name the first is taken.
        for (const auto& layer : result_.Layers)
            if (const auto found = std::ranges::find(layer.States, node.Get("like"), &State::Name);
                found != layer.States.end())
                return *found;
        node.Fail(fmt::format("there is no earlier state \"{}\"", node.Get("like")));
    }

    State ReadState(const DataNode& node, const AnimatorController::Layer& layer) {
        node.AllowOnly({"name", "if", "like", "length", "loop", "speed", "fade", "next"});
        // Only length, looping and tracks come from the model; conditions, fade, speed, events and
        // transitions do not. The tracks keep their key times in seconds, even if this state gets
        // another length.
        const State model = node.Has("like") ? FindEarlier(node) : State{};
        // Without "next" a state leads to the first of its layer. For that first state the list is
        // still empty, so its own default is to hold the last pose.
        State state{.Name = node.Get("name"),
                    .If = ReadConditions(node, "if"),
                    .Length = node.Get("length", model.Length, TimeSpan),
                    .Fade = node.Get("fade", fade_, TimeSpan),
                    .Loops = node.Get("loop", model.Loops),
                    .Speed = node.Where.Blame("speed", [&] { return ReadOperand(node.Get("speed", "1"), PlaySpeed); }),
                    .Next = node.Get("next", layer.States.empty() ? std::string() : layer.States.front().Name),
                    .Tracks = model.Tracks};
        if (state.Length <= 0)
            node.Fail("the length must be above 0");
        if (!state.Next.empty())
            targets_.emplace_back(state.Next, node.Where);
        // Children come after the fields because tracks and events depend on the final length, and
        // tracks on looping too.
        for (const DataNode& child : node.Children) {
            if (child.Name == "Track")
                ReadTracks(child, result_, state);
            else if (child.Name == "Event")
                ReadEvent(child, state);
            else
                state.Transitions.push_back(ReadTransition(child));
        }
        return state;
    }

    void ReadLayer(const DataNode& node) {
        auto& layer = result_.Layers.emplace_back();
        for (const DataNode& child : node.Children) {
            if (child.Name == "State")
                layer.States.push_back(ReadState(child, layer));
            else
                layer.FromAnyState.push_back(ReadTransition(child));
        }
        if (layer.States.empty())
            node.Fail("there are no states");
        // Needs the whole list: an earlier state cannot know that another of its name follows.
        for (State& state : layer.States)
            state.IsVariant = std::ranges::count(layer.States, state.Name, &State::Name) > 1;
        // Targets must lie in the same layer. The exchange also empties the list, so the next
        // layer is not held to these names.
        for (const auto& [name, where] : std::exchange(targets_, {}))
            if (!layer.Has(name))
                where.Fail(fmt::format("the layer has no state \"{}\"", name));
    }

    AnimatorController result_;
    float fade_ = DefaultFade;
    /// The states that the layer being read must turn out to have.
    std::vector<std::pair<std::string, SourceLocation>> targets_;
};

} // namespace

const AnimatorController& AnimatorController::Load(const std::string& name) {
    auto& loaded = Service<LoadedControllers>().ByName;
    if (const auto found = loaded.find(name); found != loaded.end())
        return found->second;
    // The file is read before anything is stored, so a failed load leaves no entry and the next
    // request reads again.
    return loaded.emplace(name, ControllerReader().Read(DataNode::Load("animations/" + name + ".xml"))).first->second;
}

int AnimatorController::FindParameter(std::string_view name) const {
    const auto found = std::ranges::find(Parameters, name, &Parameter::Name);
    return found == Parameters.end() ? None : static_cast<int>(found - Parameters.begin());
}

} // namespace zephyrant
