#pragma once

#include "BuildSettings.h"
#include "platform/scene/TypeInfo.h"

namespace zephyrant {

// Metadata for field tables, from which a tool draws a component's inspector:
//
//     type.Field("Speed", &Door::Speed).With(AccordionAttribute{"Movement"});

enum class InspectorButtonLocations { Top, Right, Bottom, Left };
enum class MessageTypes { Info, Warning, Error };
enum class MemberTypes { Field, Property, Method };

/// On a type: the library draws its inspector.
struct OverrideInspectorAttribute {};

/// The folding group that a field belongs to.
struct AccordionAttribute {
    std::string_view Title;
};

struct QuillonHeaderAttribute {
    static constexpr std::string_view OnlineDocUrl = BuildSettings::EngineDocumentation;
};

/// A button beside the field that calls an operation.
struct InspectorButtonAttribute {
    std::string_view MethodName;
    InspectorButtonLocations Location = InspectorButtonLocations::Bottom;
    std::string_view Label = MethodName;
};

struct MessageAttribute {
    std::string_view Message;
    MessageTypes MessageType = MessageTypes::Info;
};

/// The field shows only while that member is true, or with `Negate` false.
struct VisibleIfAttribute {
    std::string_view MemberName;
    MemberTypes MemberType = MemberTypes::Field;
    bool Negate = false;
};

/// The ends of the slider that is offered for a number.
struct RangeAttribute {
    float Min;
    float Max;
};

/// On a type: where the menu of components to add offers it.
struct ComponentMenuAttribute {
    std::string_view Path;
};

/// The attributes of one kind on a FieldInfo or a TypeInfo.
template <class Attribute>
std::vector<Attribute> AttributesOf(const auto& described) {
    std::vector<Attribute> attributes;
    for (const std::any& metadata : described.Metadata)
        if (const auto* attribute = std::any_cast<Attribute>(&metadata))
            attributes.push_back(*attribute);
    return attributes;
}

} // namespace zephyrant
