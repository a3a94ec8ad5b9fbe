/*
 * Writes one animated property of an object or component, and puts the old value back when no
 * state drives it any more. Layers call Drive during a frame, then one Apply uses up the last
 * request, blends it with a running fade and writes the result. The first driven Apply reads the
 * resting value, which serves as the base for offsets and scales and as what Release restores.
 * Values travel as a Vec4: a colour fills it, while single numbers, switches and sprite indices
 * use x.
 */
#include "platform/animation/AnimatedValue.h"

#include <bit>

namespace zephyrant {
namespace {

using Property = AnimatorController::Property;
using ValueKind = AnimatorController::ValueKind;

/// In place of a place in the controller's sprites: the one that the field had before.
constexpr float RestSprite = -1;

// The path is tried first, then the first object in the subtree that bears it as a name.
SceneObject& FindTarget(SceneObject& root, const AnimatorController::Channel& channel) {
    if (SceneObject* object = root.Find(channel.Path))
        return *object;
    for (SceneObject* object : root.Subtree())
        if (object->Name() == channel.Path)
            return *object;
    channel.Where.Fail(fmt::format("{} has no \"{}\" below it", root.Path(), channel.Path));
}

} // namespace

AnimatedValue::AnimatedValue(const AnimatorController& controller, const AnimatorController::Channel& channel,
                             SceneObject& root)
    : property_(channel.What), kind_(channel.Kind), object_(FindTarget(root, channel)), controller_(&controller) {
    // With neither a component nor a field named, the property is the object's own, such as its
    // position, and component_ stays empty.
    if (channel.ComponentType.empty() && channel.Field.empty())
        return;
    for (Component* component : object_->GetComponents<Component>()) {
        const TypeInfo* type = ComponentTypes::Find(typeid(*component));
        field_ = type ? type->FindField(channel.Field) : nullptr;
        // A named component type decides alone. Otherwise the first component wins whose field has
        // the right name and type: Sprite for a sprite channel, Color for the rest.
        const bool fits = channel.ComponentType.empty()
                              ? field_ && field_->Type == (kind_ == ValueKind::Sprite ? typeid(Sprite) : typeid(Color))
                              : type && type->Name == channel.ComponentType;
        if (fits) {
            component_ = component;
            return;
        }
    }
    channel.Where.Fail(fmt::format("{} has no {} to animate", object_->Path(),
                                   channel.ComponentType.empty() ? channel.Field : channel.ComponentType));
}

void AnimatedValue::BeginFade(float seconds, int layer) {
    // lastDriver_ is the layer that won the last Apply, so a lower layer cannot disturb what is on
    // show. Switches and sprites have no values in between to ease through.
    if (layer < lastDriver_ || kind_ == ValueKind::Switch || kind_ == ValueKind::Sprite)
        return;
    fadeFrom_ = shown_;
    fadeLength_ = fadeLeft_ = seconds;
}

void AnimatedValue::Apply(float elapsedSeconds) {
    lastDriver_ = std::exchange(driver_, NoLayer);
    fadeLeft_ = std::max(fadeLeft_ - elapsedSeconds, 0.0f);
    const bool isDriven = lastDriver_ != NoLayer;
    // A held value that nobody drives first eases back to rest for as long as a fade lasts, and
    // only then is released.
    if (!isDriven && (!isHeld_ || fadeLeft_ == 0)) {
        Release();
        return;
    }
    if (!object_)
        return;
    const bool wasHeld = std::exchange(isHeld_, true);
    // shown_ may be left over from an earlier hold, so a fade that has just begun must start from
    // the value found now.
    if (!wasHeld)
        fadeFrom_ = rest_ = Read();
    const Vec4 target = isDriven ? OverRest(wanted_) : rest_;
    // A switch is thrown only when its track changes, so that code can close a hit zone early.
    if (wasHeld && kind_ == ValueKind::Switch && target == shown_)
        return;
    // The old value's share shrinks with the time left: with 0.1 of 0.4 s to go, from 2 to 10, it
    // is a quarter and 8 is shown. A fade of zero length never reaches the division.
    shown_ = fadeLeft_ > 0 ? Lerp(target, fadeFrom_, fadeLeft_ / fadeLength_) : target;
    Write(shown_);
}

// Only a held value is written back, so calling this twice does not overwrite what the game has
// set since.
void AnimatedValue::Release() {
    fadeLeft_ = 0;
    driver_ = lastDriver_ = NoLayer;
    if (std::exchange(isHeld_, false) && object_)
        Write(rest_);
}

Vec4 AnimatedValue::OverRest(Vec4 trackValue) const {
    switch (property_) {
    case Property::X:
    case Property::Y:
    case Property::Rotation:
        return rest_ + trackValue;
    case Property::ScaleX:
    case Property::ScaleY:
        return rest_ * trackValue;
    default:
        return trackValue;
    }
}

// The cast yields the start of the complete object, whatever its class. If the component is gone,
// the visitor is not called.
void AnimatedValue::VisitField(bool writes, const FieldInfo::Visitor& visit) const {
    if (component_)
        field_->Access(dynamic_cast<void*>(component_.Get()), writes, visit);
}

Vec4 AnimatedValue::Read() {
    switch (property_) {
    case Property::X:
        return Vec4(object_->LocalPosition().x);
    case Property::Y:
        return Vec4(object_->LocalPosition().y);
    case Property::Rotation:
        return Vec4(object_->LocalRotation());
    case Property::ScaleX:
        return Vec4(object_->LocalScale().x);
    case Property::ScaleY:
        return Vec4(object_->LocalScale().y);
    case Property::Active:
        return Vec4(object_->IsActive());
    case Property::Enabled:
        return Vec4(component_ && component_->IsEnabled());
    case Property::Alpha:
    case Property::Field:
        break;
    }
    // A sprite does not fit into the vector, so it goes to restSprite_ and the value stays at
    // RestSprite, which Write turns back into that sprite.
    Vec4 value(RestSprite);
    VisitField(false, [this, &value](void* field) {
        if (property_ == Property::Alpha)
            value.x = static_cast<Color*>(field)->A;
        else if (kind_ == ValueKind::Number)
            value.x = *static_cast<float*>(field);
        else if (kind_ == ValueKind::Switch)
            value.x = *static_cast<bool*>(field);
        else if (kind_ == ValueKind::Sprite)
            restSprite_ = *static_cast<Sprite*>(field);
        else
            value = std::bit_cast<Vec4>(*static_cast<Color*>(field));
    });
    return value;
}

// The caller must have checked object_. Setting one coordinate keeps the other, so that separate
// channels can drive X and Y of the same object.
void AnimatedValue::Write(Vec4 value) {
    SceneObject& object = *object_;
    switch (property_) {
    case Property::X:
        return object.SetLocalPosition({value.x, object.LocalPosition().y});
    case Property::Y:
        return object.SetLocalPosition({object.LocalPosition().x, value.x});
    case Property::Rotation:
        return object.SetLocalRotation(value.x);
    case Property::ScaleX:
        return object.SetLocalScale({value.x, object.LocalScale().y});
    case Property::ScaleY:
        return object.SetLocalScale({object.LocalScale().x, value.x});
    case Property::Active:
        return object.SetActive(value.x != 0);
    case Property::Enabled:
        return component_ ? component_->SetEnabled(value.x != 0) : void();
    case Property::Alpha:
    case Property::Field:
        break;
    }
    VisitField(true, [this, &value](void* field) {
        if (property_ == Property::Alpha)
            static_cast<Color*>(field)->A = value.x;
        else if (kind_ == ValueKind::Number)
            *static_cast<float*>(field) = value.x;
        else if (kind_ == ValueKind::Switch)
            *static_cast<bool*>(field) = value.x != 0;
        else if (kind_ == ValueKind::Sprite)
            *static_cast<Sprite*>(field) =
                value.x == RestSprite ? restSprite_ : controller_->Sprites[static_cast<std::size_t>(value.x)];
        else
            *static_cast<Color*>(field) = {value.r, value.g, value.b, value.a};
    });
}

} // namespace zephyrant
