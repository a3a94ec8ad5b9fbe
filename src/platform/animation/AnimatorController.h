#pragma once

#include "platform/animation/Curve.h"
#include "platform/base/DataNode.h"
#include "platform/render/Sprite.h"
#include "platform/scene/SceneAction.h"

namespace zephyrant {

/// The content of one file of data/animations (see docs/animation.md), shared by all animators that play it. Its parts
/// refer to each other by their places in its lists.
struct AnimatorController {
    static constexpr int None = -1;

    struct Parameter {
        std::string Name;
        float Value = 0;
        bool IsTrigger = false;
    };

    /// A parameter's value or a constant.
    struct Operand {
        int Parameter = None;
        float Constant = 0;
    };

    struct Condition {
        enum class Test { Above, AtLeast, Equal, Different };

        Operand Left;
        Test Comparison = Test::Different;
        Operand Right;
    };

    enum class Property : std::uint8_t { X, Y, Rotation, ScaleX, ScaleY, Active, Enabled, Alpha, Field };
    enum class ValueKind : std::uint8_t { Number, Switch, Color, Sprite };

    /// One thing that the controller animates.
    struct Channel {
        std::string Path;
        Property What = Property::X;
        ValueKind Kind = ValueKind::Number;
        /// Empty for the first component that has the field.
        std::string ComponentType;
        std::string Field;
        SourceLocation Where;
    };

    struct Track {
        int Channel = 0;
        /// Seconds by which the track runs ahead.
        float Lead = 0;
        /// Four for a colour. A sprite's curve gives its place in `Sprites`.
        std::vector<Curve> Curves;
    };

    struct Cue {
        float Time = 0;
        SceneAction::Request Call;
        SourceLocation Where;
    };

    struct Transition {
        std::string To;
        std::vector<Condition> When;
    };

    struct State {
        std::string Name;
        std::vector<Condition> If;
        /// One of several states of this name.
        bool IsVariant = false;
        float Length = 1;
        float Fade = 0;
        bool Loops = false;
        Operand Speed{None, 1};
        /// Empty to hold the last pose.
        std::string Next;
        std::vector<Track> Tracks;
        /// Places in `Cues`.
        std::vector<int> Events;
        std::vector<Transition> Transitions;
    };

    struct Layer {
        /// The first is the default.
        std::vector<State> States;
        std::vector<Transition> FromAnyState;

        bool Has(std::string_view state) const { return std::ranges::count(States, state, &State::Name) > 0; }
    };

    std::vector<Parameter> Parameters;
    std::vector<Channel> Channels;
    std::vector<Sprite> Sprites;
    std::vector<Cue> Cues;
    std::vector<Layer> Layers;

    /// Reads "animations/<name>.xml" once; the result lasts as long as the application. Throws DataError.
    static const AnimatorController& Load(const std::string& name);

    int FindParameter(std::string_view name) const;
};

} // namespace zephyrant
