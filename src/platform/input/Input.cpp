/*
 * Turns the state of the devices into named actions once a frame. Update refreshes the devices,
 * lets listeners set the custom controllers, then gives each action the strongest of its key,
 * controller and scripted values; the getters only read that result until the next frame. An
 * action's index in the map is also its index in the states, and the axes are pairs of such
 * indices. Modes are counted entries that silence the keys of actions not meant for them.
 */
#include "platform/input/Input.h"

#include "platform/base/Application.h"
#include "platform/base/DataNode.h"
#include "platform/device/Preferences.h"

namespace zephyrant {

namespace {

constexpr std::string_view ActionsFile = "input/Actions.xml";
constexpr std::string_view BindingsKey = "InputBindings";

} // namespace

void CustomController::SetAxisValue(std::string_view axis, float value) {
    // The lookup goes by the view, so a string is made only the first time an element is set.
    if (const auto found = values_.find(axis); found != values_.end())
        found->second = value;
    else
        values_.emplace(axis, value);
}

float CustomController::Value(std::string_view element) const {
    const auto found = values_.find(element);
    return found == values_.end() ? 0 : found->second;
}

// One state for each action, in the map's order: the list of actions must not change in length or
// order afterwards.
Input::Input() : map_(DataNode::Load(ActionsFile)), states_(map_.Actions().size()) {
    map_.LoadBindings(Service<Preferences>().GetString(BindingsKey));
    for (const std::string& tag : map_.ControllerTags())
        controllers_.try_emplace(tag);
    frame_ = Application::Current().On(Phase::Input).Subscribe([this] { Update(); });
}

bool Input::GetButton(std::string_view action) const {
    const ActionState* state = Find(action);
    return state && state->IsDown();
}

bool Input::GetButtonDown(std::string_view action) const {
    const ActionState* state = Find(action);
    // Down now and not in the frame before, so a held action answers once. A consumed press is
    // hidden here alone; GetButton and GetButtonUp still see it.
    return state && state->IsDown() && !state->WasDown && !state->IsConsumed;
}

bool Input::GetAnyButtonDown() const {
    return std::ranges::any_of(map_.Actions(), [this](const auto& action) { return GetButtonDown(action.Name); });
}

bool Input::GetButtonUp(std::string_view action) const {
    const ActionState* state = Find(action);
    return state && !state->IsDown() && state->WasDown;
}

float Input::GetAxis(std::string_view axis) const {
    for (const AxisBinding& binding : map_.Axes())
        if (binding.Name == axis)
            return states_[binding.Positive].Value - states_[binding.Negative].Value;
    return 0;
}

void Input::Consume(std::string_view action) {
    // Lasts until the next Update, which clears it.
    if (const auto index = map_.IndexOf(action))
        states_[*index].IsConsumed = true;
}

void Input::SaveBindings() const {
    Preferences& preferences = Service<Preferences>();
    preferences.SetString(BindingsKey, map_.SaveBindings());
    preferences.Flush();
    ControlsChanged.Raise();
}

CustomController* Input::FindCustomController(std::string_view tag) {
    const auto found = controllers_.find(tag);
    return found == controllers_.end() ? nullptr : &found->second;
}

Subscription Input::Enter(InputMode mode) {
    const auto index = static_cast<std::size_t>(mode);
    ++(*modeCounts_)[index];
    // The lambda owns a share of the counts and not this Input, so it can still run after the
    // Input is destroyed.
    return Subscription([counts = modeCounts_, index] { --(*counts)[index]; });
}

InputMode Input::Mode() const {
    // Searches from the strictest mode down to one that someone has entered. Mode 0 is the
    // fallback and its count is not looked at: counts of {0, 1, 0} give mode 1, and all zeros give
    // mode 0.
    std::size_t index = modeCounts_->size() - 1;
    while (index > 0 && (*modeCounts_)[index] == 0)
        --index;
    return static_cast<InputMode>(index);
}

void Input::Hold(std::string_view action) {
    Script(action, true);
}

void Input::Release(std::string_view action) {
    Script(action, false);
}

void Input::Press(std::string_view action) {
    // Queues down, then up. Update takes one entry a frame, so both are seen.
    Hold(action);
    Release(action);
}

void Input::Script(std::string_view action, bool isDown) {
    const auto index = map_.IndexOf(action);
    // Reading an unknown action is tolerated, but a script that names one stops here.
    if (!index)
        throw std::invalid_argument(fmt::format("there is no input action \"{}\"", action));
    states_[*index].Script.push_back(isDown);
}

void Input::Update() {
    window_.Update(Mode() == InputMode::Text);
    // Kept from before BeginFrame, which is where the fed reports change it.
    const DeviceKind lastUsed = devices_.LastUsed();
    devices_.BeginFrame();
    if (devices_.LastUsed() != lastUsed)
        Log::Guard([this] { ControlsChanged.Raise(); });
    // Has to come before the loop, so that what listeners set on a controller counts in this
    // frame.
    Log::Guard([this] { SourceUpdate.Raise(); });
    for (std::size_t action = 0; action < states_.size(); ++action) {
        ActionState& state = states_[action];
        // IsScripted keeps its last value once the queue is empty, which is how Hold lasts until
        // Release.
        if (!state.Script.empty()) {
            state.IsScripted = state.Script.front();
            state.Script.erase(state.Script.begin());
        }
        // Must precede the assignment to Value, from which IsDown is worked out.
        state.WasDown = state.IsDown();
        state.IsConsumed = false;
        state.Value = std::max({KeyValue(action), ControllerValue(action), state.IsScripted ? 1.0f : 0.0f});
    }
}

float Input::KeyValue(std::size_t action) {
    const ActionBinding& binding = map_.Actions()[action];
    float value = 0;
    for (const Key key : binding.Slots)
        value = std::max(value, devices_.GetValue(key));
    for (const Key key : binding.FixedKeys)
        value = std::max(value, devices_.GetValue(key));

    // The key that closes a menu must not also jump; a direction held meanwhile may well walk on.
    ActionState& state = states_[action];
    const bool isSilenced = Mode() > binding.LastMode;
    // Suppose a key whose action ends at Play is pressed in a stricter mode: it is silenced and
    // marked. Back in Play and still held at 1, it matches neither branch, so the mark stays and
    // it reads 0. Only a value below 0.5 clears the mark, and the next press counts.
    if (value < InputDevices::PressThreshold)
        state.AwaitsRelease = false;
    else if (isSilenced && !(binding.LastMode == InputMode::Play && IsAxisHalf(action)))
        state.AwaitsRelease = true;
    return isSilenced || state.AwaitsRelease ? 0 : value;
}

// The mode is not consulted here, so controllers work in every mode, as scripted input does.
float Input::ControllerValue(std::size_t action) const {
    float value = 0;
    for (const auto& [tag, controller] : controllers_) {
        value = std::max(value, controller.Value(map_.Actions()[action].Name));
        // One signed axis feeds two actions: -0.75 gives the negative half 0.75, while the
        // positive half stays at 0, where the maximum starts.
        for (const AxisBinding& axis : map_.Axes())
            if (axis.Positive == action || axis.Negative == action)
                value = std::max(value, controller.Value(axis.Name) * (axis.Positive == action ? 1 : -1));
    }
    return value;
}

bool Input::IsAxisHalf(std::size_t action) const {
    return std::ranges::any_of(
        map_.Axes(), [action](const AxisBinding& axis) { return axis.Positive == action || axis.Negative == action; });
}

const Input::ActionState* Input::Find(std::string_view action) const {
    const auto index = map_.IndexOf(action);
    // Null for an unknown action, which the button getters read as neither down nor up.
    return index ? &states_[*index] : nullptr;
}

} // namespace zephyrant
