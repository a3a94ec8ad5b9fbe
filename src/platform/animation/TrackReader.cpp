/*
 * Turns the attributes of a track element into curves for the things that they animate. An
 * attribute's name is resolved to one or more channels, its value is read into curves for each of
 * them, and every listed path gets a track with those curves. Channels are pooled in the
 * controller, so tracks of different states that move the same thing share one place. The state's
 * length and looping must be settled beforehand, because key times, phase and the closing key of a
 * loop are derived from them.
 */
#include "platform/animation/TrackReader.h"

namespace zephyrant {
namespace {

using Channel = AnimatorController::Channel;
using Property = AnimatorController::Property;
using ValueKind = AnimatorController::ValueKind;

Channel ComponentChannel(std::string_view attribute) {
    const auto parts = Split(attribute, ".");
    const TypeInfo* type = parts.size() == 2 ? ComponentTypes::Find(parts[0]) : nullptr;
    // Comes before the search for fields, so "enabled" works for every known component type,
    // whether or not it has such a field.
    if (type && parts[1] == "enabled")
        return {{}, Property::Enabled, ValueKind::Switch, type->Name};
    // An unknown type, or a name without exactly two parts, ends up as a null field and is refused
    // below.
    const FieldInfo* field = type ? type->FindField(parts[1]) : nullptr;
    const std::map<std::type_index, ValueKind> kinds{{typeid(float), ValueKind::Number},
                                                     {typeid(bool), ValueKind::Switch},
                                                     {typeid(Color), ValueKind::Color},
                                                     {typeid(Sprite), ValueKind::Sprite}};
    if (!field || !kinds.contains(field->Type))
        throw std::invalid_argument("this cannot be animated");
    return {{}, Property::Field, kinds.at(field->Type), type->Name, std::string(field->Name)};
}

std::vector<Channel> ChannelsOf(std::string_view attribute) {
    // "scale" drives two channels from one list of keys. "alpha", "color" and "sprite" name a
    // field but no component type.
    const std::map<std::string_view, std::vector<Channel>> named{
        {"x", {{.What = Property::X}}},
        {"y", {{.What = Property::Y}}},
        {"rotation", {{.What = Property::Rotation}}},
        {"scaleX", {{.What = Property::ScaleX}}},
        {"scaleY", {{.What = Property::ScaleY}}},
        {"scale", {{.What = Property::ScaleX}, {.What = Property::ScaleY}}},
        {"active", {{.What = Property::Active, .Kind = ValueKind::Switch}}},
        {"alpha", {{.What = Property::Alpha, .Field = "Color"}}},
        {"color", {{.What = Property::Field, .Kind = ValueKind::Color, .Field = "Color"}}},
        {"sprite", {{.What = Property::Field, .Kind = ValueKind::Sprite, .Field = "Sprite"}}}};
    const auto found = named.find(attribute);
    return found != named.end() ? found->second : std::vector{ComponentChannel(attribute)};
}

/// A share of a state's length, in hundredths.
constexpr NumberRange Percent{0, 100};
/// An animated scale may shrink to nothing, and mirrors when negative.
constexpr NumberRange AnimatedScale{0, 1e3, true};

/// What the channel's numbers can be: a component's field keeps to the range that it keeps to when read.
NumberRange RangeOf(const Channel& channel) {
    switch (channel.What) {
    case Property::X:
    case Property::Y:
        return WorldOffset;
    case Property::Rotation:
        return TurnInDegrees;
    case Property::ScaleX:
    case Property::ScaleY:
        return AnimatedScale;
    case Property::Alpha:
        return Fraction;
    case Property::Field:
        // The range matters only for values given as numbers; ReadValue takes colours and sprites
        // without it.
        if (const TypeInfo* type = ComponentTypes::Find(channel.ComponentType))
            if (const FieldInfo* field = type->FindField(channel.Field))
                return field->Range;
        return AnyNumber;
    default:
        return AnyNumber;
    }
}

class TrackReader {
public:
    TrackReader(const DataNode& node, AnimatorController& controller, AnimatorController::State& state)
        : node_(node), controller_(controller), state_(state) {}

    void Read(const DataAttribute& attribute) {
        const std::string paths = node_.Get("path", ".");
        // A phase is a share of the loop: 0.25 of a state of 2 seconds leads by 0.5. A full turn
        // of 1 becomes 0, and a state that does not loop has no lead.
        const float lead = state_.Loops ? glm::fract(node_.Get("phase", 0.0f, Fraction)) * state_.Length : 0;
        for (Channel channel : ChannelsOf(attribute.Name)) {
            // Read once per channel and not per path, so that several paths share the sprites
            // added here.
            const auto curves = ReadCurves(attribute.Value, channel.Kind, RangeOf(channel));
            channel.Where = attribute.Where;
            for (const std::string_view path : Split(paths, ";")) {
                channel.Path = path;
                const int place = PlaceOf(channel);
                // One state has at most one track per channel. A track copied through "like", or
                // set by an earlier attribute, gives way to the new one.
                std::erase_if(state_.Tracks, [place](const auto& track) { return track.Channel == place; });
                state_.Tracks.push_back({place, lead, curves});
            }
        }
    }

private:
    int PlaceOf(const Channel& channel) {
        // The kind follows from the other parts and the location does not matter, so both are left
        // out. The first user's location stays with the channel.
        const auto identity = [](const Channel& it) { return std::tie(it.Path, it.What, it.ComponentType, it.Field); };
        auto& channels = controller_.Channels;
        const auto place = std::ranges::find(channels, identity(channel), identity) - channels.begin();
        // When nothing is found, the place equals the size, which is just where the new channel
        // goes.
        if (place == std::ssize(channels))
            channels.push_back(channel);
        return static_cast<int>(place);
    }

    float ReadTime(std::string_view text) const {
        // "50%" in a state of 2 seconds is 100% of 1 second, that is 50 / 100 * 2 = 1.
        if (text.ends_with('%'))
            return RequireWithin(ParseValue<float>(text.substr(0, text.size() - 1)), Percent, text) / 100 *
                   state_.Length;
        return RequireWithin(ParseValue<float>(text), TimeSpan, text);
    }

    Vec4 ReadValue(std::string_view text, ValueKind kind, const NumberRange& range) {
        if (kind == ValueKind::Color) {
            const auto color = ParseValue<Color>(text);
            return {color.R, color.G, color.B, color.A};
        }
        if (kind == ValueKind::Sprite) {
            controller_.Sprites.push_back(Sprite::Parse(text));
            // The curve carries the sprite's place in the list as its number. Single numbers fill
            // all four parts, of which ReadCurves uses the first.
            return Vec4(static_cast<float>(controller_.Sprites.size() - 1));
        }
        // A switch may be written as a word or as a number; only the number is held to the range.
        const std::optional<bool> word = kind == ValueKind::Switch ? ParseBool(text) : std::nullopt;
        return Vec4(word ? static_cast<float>(*word) : RequireWithin(ParseValue<float>(text), range, text));
    }

    std::vector<Curve> ReadCurves(std::string_view text, ValueKind kind, const NumberRange& range) {
        const auto keys = Split(text, " \n");
        if (keys.empty())
            throw std::invalid_argument("there are no keys");
        const bool steps = kind == ValueKind::Switch || kind == ValueKind::Sprite;
        // Spreads keys without a time. Four keys in a loop of 2 seconds fall on 0, 0.5, 1 and 1.5,
        // leaving the last share for the way back or the last step. Three smooth keys without a
        // loop fall on 0, 1 and 2. The minimum of 1 keeps a single key from dividing by zero.
        const std::size_t shares = state_.Loops || steps ? keys.size() : std::max<std::size_t>(keys.size() - 1, 1);

        std::vector<std::pair<float, Vec4>> frames;
        for (const std::string_view key : keys) {
            // Without a colon the position is npos, and npos + 1 wraps to 0, so the whole key is
            // read as the value.
            const std::size_t colon = key.find(':');
            const float evenTime = state_.Length * static_cast<float>(frames.size()) / static_cast<float>(shares);
            frames.emplace_back(colon == std::string_view::npos ? evenTime : ReadTime(key.substr(0, colon)),
                                ReadValue(key.substr(colon + 1), kind, range));
        }
        // Closes the loop by repeating the first value at the end, unless a key already stands
        // there.
        if (state_.Loops && frames.back().first < state_.Length)
            frames.emplace_back(state_.Length, frames.front().second);

        // Switches and sprites cannot be blended, so they ignore "ease".
        const auto shape = steps ? CurveShape::Step : node_.Get("ease", CurveShape::Smooth);
        std::vector<Curve> curves;
        for (int part = 0; part < (kind == ValueKind::Color ? 4 : 1); ++part) {
            std::vector<Curve::Key> curveKeys;
            curveKeys.reserve(frames.size());
            for (const auto& [time, value] : frames)
                curveKeys.push_back({time, value[part]});
            curves.emplace_back(std::move(curveKeys), shape, state_.Loops);
        }
        return curves;
    }

    const DataNode& node_;
    AnimatorController& controller_;
    AnimatorController::State& state_;
};

} // namespace

void ReadTracks(const DataNode& node, AnimatorController& controller, AnimatorController::State& state) {
    TrackReader reader(node, controller, state);
    // Attributes apply in their order in the list: "scaleX" after "scale" replaces only the
    // horizontal track.
    for (const DataAttribute& attribute : node.Attributes)
        if (attribute.Name != "path" && attribute.Name != "ease" && attribute.Name != "phase")
            attribute.Where.Blame(attribute.Name, [&] { reader.Read(attribute); });
}

} // namespace zephyrant
