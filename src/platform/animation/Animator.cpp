/*
 * Plays a controller's states on the objects below an animator. In the animation phase each layer
 * chooses its state from the parameters, moves its time on and hands track samples to the
 * AnimatedValues; only then are these written and the due events run. Layers go in ascending
 * order, so a later one overrides an earlier one on a shared channel. Playback holds all progress
 * and must be bound to the scene before it can advance. Animator passes the game's calls on to it,
 * and stops it when disabled or given another controller.
 */
#include "platform/animation/Animator.h"

#include "platform/animation/AnimatedValue.h"
#include "platform/scene/TypeBuilder.h"

namespace zephyrant {
namespace {

using Condition = AnimatorController::Condition;
using State = AnimatorController::State;
using Transition = AnimatorController::Transition;

/// The part of a state's time that one frame covers, from `From` (excluded) to `To`, not yet wrapped round.
struct Interval {
    float From = 0;
    float To = 0;

    // Checks the latest time at or before To at which this moment of the state came round. In a
    // loop of length 1, the moment 0.2 within 0.9 to 1.3 gives one lap and 1.2, which lies inside.
    // Several laps in a single frame still count as one pass.
    bool Passes(float time, const State& state) const {
        const float laps = state.Loops ? std::max(std::floor((To - time) / state.Length), 0.0f) : 0;
        const float latest = time + laps * state.Length;
        return latest > From && latest <= To;
    }
};

// Lead shifts the track's clock ahead of the state's, and in a loop the sum is wrapped round. Each
// curve fills one component of the result.
Vec4 Sample(const AnimatorController::Track& track, const State& state, Interval interval, bool isSwitch) {
    const float ahead = interval.To + track.Lead;
    const float time = state.Loops && ahead >= state.Length ? std::fmod(ahead, state.Length) : ahead;
    Vec4 value(0);
    for (std::size_t part = 0; part < track.Curves.size(); ++part)
        value[static_cast<int>(part)] = track.Curves[part].Evaluate(time);
    // A switch that goes on at 0.50 and off at 0.51 would be lost in a frame from 0.49 to 0.52.
    // Passing its "on" key keeps it on for that frame.
    if (isSwitch)
        for (const Curve::Key& key : track.Curves.front().Keys())
            if (key.Value != 0 && Interval{interval.From + track.Lead, ahead}.Passes(key.Time, state))
                value.x = 1;
    return value;
}

} // namespace

/// Where one animator stands in its controller.
class Animator::Playback {
public:
    const AnimatorController& Data;
    std::vector<float> Parameters;

    // Parameters has the order of the controller's own list, so one index serves for the value and
    // its description.
    explicit Playback(const AnimatorController& data) : Data(data), layers_(data.Layers.size()) {
        for (const auto& parameter : data.Parameters)
            Parameters.push_back(parameter.Value);
    }

    /// Finds the animated objects, the first time only. Throws DataError.
    void Bind(SceneObject& root) {
        // A binding that threw is not tried again. isBound_ then stays false and Advance does
        // nothing, instead of failing anew in every frame.
        if (std::exchange(triedToBind_, true))
            return;
        values_.reserve(Data.Channels.size());
        for (const auto& channel : Data.Channels)
            values_.emplace_back(Data, channel, root);
        for (const auto& cue : Data.Cues)
            actions_.push_back(cue.Where.Blame("call", [&] { return SceneAction(cue.Call, {&root, cue.Where}); }));
        isBound_ = true;
    }

    // A layer that has no fitting state of this name keeps what it is playing.
    void Play(std::string_view name) {
        for (std::size_t layer = 0; layer < layers_.size(); ++layer)
            Enter(layer, name.empty() ? DefaultName(layer) : name);
    }

    // A layer that has not started yet counts as playing its default state, which it will try to
    // enter in the next Advance.
    bool IsPlaying(std::string_view name) const {
        for (std::size_t layer = 0; layer < layers_.size(); ++layer)
            if (name == (layers_[layer].Current ? layers_[layer].Current->Name : DefaultName(layer)))
                return true;
        return false;
    }

    void Advance(float seconds) {
        if (!isBound_)
            return;
        // The objects that a crowd's animators move lie all over the memory: one wait for them all, not one each.
        for (const AnimatedValue& value : values_)
            value.Prefetch();
        dueCues_.clear();
        for (std::size_t layer = 0; layer < layers_.size(); ++layer) {
            ChooseState(layer);
            if (layers_[layer].Current)
                Drive(layer, seconds);
        }
        // Switches and events run the game's code, which may stop this animator.
        const unsigned run = run_;
        // Stop raises run_, which ends both loops; otherwise a stopped animator would still fire
        // its remaining events. Values are written before events run, so an event finds the
        // objects in this frame's pose.
        for (std::size_t value = 0; value < values_.size() && run == run_; ++value)
            values_[value].Apply(seconds);
        for (std::size_t cue = 0; cue < dueCues_.size() && run == run_; ++cue)
            actions_[dueCues_[cue]].Run();
    }

    // Layers fall back to no state, so the next Advance starts from the defaults. Pending triggers
    // are dropped, while other parameters keep their values.
    void Stop() {
        ++run_;
        std::ranges::fill(layers_, LayerProgress{});
        for (std::size_t parameter = 0; parameter < Parameters.size(); ++parameter)
            UseUpTrigger(static_cast<int>(parameter));
        for (AnimatedValue& value : values_)
            value.Release();
    }

private:
    struct LayerProgress {
        const State* Current = nullptr;
        float Time = 0;
        /// Entered and not yet shown.
        bool IsFresh = false;
    };

    // The first state listed is the default, so a layer needs at least one.
    std::string_view DefaultName(std::size_t layer) const { return Data.Layers[layer].States.front().Name; }

    float ValueOf(AnimatorController::Operand operand) const {
        return operand.Parameter == AnimatorController::None ? operand.Constant : Parameters[operand.Parameter];
    }

    bool Holds(const Condition& condition) const {
        const float left = ValueOf(condition.Left);
        const float right = ValueOf(condition.Right);
        switch (condition.Comparison) {
        case Condition::Test::Above:
            return left > right;
        case Condition::Test::AtLeast:
            return left >= right;
        case Condition::Test::Equal:
            return left == right;
        case Condition::Test::Different:
            break;
        }
        return left != right;
    }

    // An empty list holds, so a transition without conditions is taken at the first chance.
    bool AllHold(const std::vector<Condition>& conditions) const {
        return std::ranges::all_of(conditions, [this](const Condition& condition) { return Holds(condition); });
    }

    void UseUpTrigger(int parameter) {
        if (parameter != AnimatorController::None && Data.Parameters[parameter].IsTrigger)
            Parameters[parameter] = 0;
    }

    // States may share a name as variants; the first one whose conditions hold is taken, and null
    // means that none fits.
    const State* Pick(std::size_t layer, std::string_view name) const {
        for (const State& state : Data.Layers[layer].States)
            if (state.Name == name && AllHold(state.If))
                return &state;
        return nullptr;
    }

    void Enter(std::size_t layer, std::string_view name) {
        const State* next = Pick(layer, name);
        if (!next)
            return;
        // Channels of both states fade: those of the old one ease away from its pose, those of the
        // new one into theirs. Before binding there are no values to fade.
        if (const State* previous = layers_[layer].Current; previous && isBound_)
            for (const State* state : {previous, next})
                for (const auto& track : state->Tracks)
                    values_[track.Channel].BeginFade(next->Fade, static_cast<int>(layer));
        layers_[layer] = {next, 0, true};
    }

    // Says whether the transition was taken, which ends the search for this frame.
    bool Follow(std::size_t layer, const Transition& transition) {
        if (!AllHold(transition.When))
            return false;
        const bool isTriggered = std::ranges::any_of(transition.When, [this](const Condition& condition) {
            const int parameter = condition.Left.Parameter;
            return parameter != AnimatorController::None && Data.Parameters[parameter].IsTrigger;
        });
        // A condition that goes on holding must not start its state over and over.
        if (transition.To == layers_[layer].Current->Name && !isTriggered)
            return false;
        // Triggers are used up only after entering, because the variants of the target may ask for
        // them in their own conditions.
        Enter(layer, transition.To);
        for (const Condition& condition : transition.When)
            UseUpTrigger(condition.Left.Parameter);
        return true;
    }

    void ChooseState(std::size_t layer) {
        if (!layers_[layer].Current)
            Enter(layer, DefaultName(layer));
        if (!layers_[layer].Current)
            return;
        const State& state = *layers_[layer].Current;
        // Transitions from any state come before the state's own, and the first that can be
        // followed wins.
        for (const auto* transitions : {&Data.Layers[layer].FromAnyState, &state.Transitions})
            for (const Transition& transition : *transitions)
                if (Follow(layer, transition))
                    return;
        // Drive stops a one-shot state exactly at its length, so this comparison does become true.
        // A variant is instead exchanged, from its start, as soon as another of the same name is
        // the first to fit.
        if (!state.Loops && layers_[layer].Time >= state.Length && !state.Next.empty())
            Enter(layer, state.Next);
        else if (state.IsVariant && (state.Loops || state.Next.empty()) && Pick(layer, state.Name) != &state)
            Enter(layer, state.Name);
    }

    void Drive(std::size_t layer, float seconds) {
        LayerProgress& progress = layers_[layer];
        const State& state = *progress.Current;
        // A negative speed counts as zero, so time never runs backwards.
        const float reached = progress.Time + seconds * std::max(ValueOf(state.Speed), 0.0f);
        // An interval leaves out its start, so a state just entered begins a little before zero;
        // otherwise events and keys at time 0 would be skipped.
        constexpr float BeforeStart = -1e-6f;
        // From 1.9 of a state of length 2, a step of 0.3 covers 1.9 to 2.2 in a loop, which goes
        // on at 0.2. A one-shot stops at 2, and its later intervals are empty, so an event at the
        // end does not repeat.
        const Interval interval{std::exchange(progress.IsFresh, false) ? BeforeStart : progress.Time,
                                state.Loops ? reached : std::min(reached, state.Length)};
        progress.Time = state.Loops && reached > state.Length ? std::fmod(reached, state.Length) : interval.To;

        for (const auto& track : state.Tracks) {
            const bool isSwitch = Data.Channels[track.Channel].Kind == AnimatorController::ValueKind::Switch;
            values_[track.Channel].Drive(Sample(track, state, interval, isSwitch), static_cast<int>(layer));
        }
        // Events are only noted here, since running one now could stop the animator while its
        // layers are still being worked through.
        for (const int cue : state.Events)
            if (interval.Passes(Data.Cues[cue].Time, state))
                dueCues_.push_back(cue);
    }

    // What every frame reads comes first, so that it shares the cache lines of the public members.
    unsigned run_ = 0;
    bool triedToBind_ = false;
    bool isBound_ = false;
    std::vector<LayerProgress> layers_;
    /// One for each of the controller's channels and cues.
    std::vector<AnimatedValue> values_;
    std::vector<int> dueCues_;
    std::vector<SceneAction> actions_;
};

Animator::Animator() = default;
Animator::~Animator() = default;

// The old playback gives its values back first, so that the new one does not take an animated pose
// for the resting one. An empty name leaves the animator without a controller.
void Animator::SetController(std::string name) {
    if (playback_)
        playback_->Stop();
    playback_ = name.empty() ? nullptr : std::make_shared<Playback>(AnimatorController::Load(name));
    controllerName_ = std::move(name);
}

// An unknown name changes nothing but may be logged; an empty one sends the layers to their
// default states.
void Animator::Play(std::string_view state) {
    if (!state.empty() && !HasState(state))
        Warn("state", state);
    else if (playback_)
        playback_->Play(state);
}

bool Animator::IsPlaying(std::string_view state) const {
    return playback_ && playback_->IsPlaying(state);
}

bool Animator::HasState(std::string_view state) const {
    return playback_ &&
           std::ranges::any_of(playback_->Data.Layers, [state](const auto& layer) { return layer.Has(state); });
}

void Animator::SetFloat(std::string_view parameter, float value) {
    const int place = playback_ ? playback_->Data.FindParameter(parameter) : AnimatorController::None;
    if (place == AnimatorController::None)
        Warn("parameter", parameter);
    else
        playback_->Parameters[place] = value;
}

// Unlike SetFloat, an unknown parameter is not reported and reads as 0.
float Animator::GetFloat(std::string_view parameter) const {
    const int place = playback_ ? playback_->Data.FindParameter(parameter) : AnimatorController::None;
    return place == AnimatorController::None ? 0 : playback_->Parameters[place];
}

void Animator::Warn(std::string_view kind, std::string_view name) const {
    if (LogWarnings)
        Log::Warning("{}: the animator has no {} \"{}\"", Object().Path(), kind, name);
}

void Animator::OnEnable() {
    KeepWhileEnabled(Application::Current().On(Phase::Animation).Subscribe([this] { Guard([this] { Advance(); }); }));
    if (playback_)
        playback_->Bind(Object());
}

// Binding is itself the check, as it throws when a target is missing. It also counts as the one
// attempt, so enabling does not repeat it.
void Animator::Validate() const {
    if (playback_)
        playback_->Bind(const_cast<Animator*>(this)->Object());
}

void Animator::OnDisable() {
    if (playback_)
        playback_->Stop();
}

// The copied pointer keeps the playback alive to the end of the frame, even if an event sets
// another controller. Binding here covers a controller that was set after enabling.
void Animator::Advance() {
    if (const std::shared_ptr<Playback> playback = playback_) {
        playback->Bind(Object());
        playback->Advance((UnscaledTime ? GameClock().UnscaledDelta() : GameClock().Delta()) * Speed);
    }
}

ZEPHYRANT_COMPONENT(Animator);

} // namespace zephyrant
