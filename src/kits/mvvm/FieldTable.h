#pragma once

#include "kits/mvvm/SerializerStream.h"
#include "platform/base/DataLimits.h"

#include <type_traits>

namespace zephyrant {

// A record lists its members once, and whatever goes through them one by one reads that table:
//
//     using BaseRecord = Creature;                      // only when the base has a table too
//     static void Describe(auto& type) {
//         type.Field("Level", &Hero::Level);            // a property or a list that is stored
//         type.Field("Speed", &Row::Speed, NotNegative); // what a catalogue may give it
//         type.Transient("Combo", &Hero::Combo);        // one that is not
//         type.Command("AddLevel", &Hero::AddLevel);
//     }

namespace detail {

struct SkipEntry {
    void operator()(std::string_view, auto) const {}
};

template <class OnField = SkipEntry, class OnTransient = SkipEntry, class OnCommand = SkipEntry>
struct TableReader {
    OnField VisitField;
    OnTransient Transient;
    OnCommand Command;

    /// A field of numbers may give the range that data read into it must keep to; a visitor that takes a third
    /// argument is told it.
    template <class Member>
    void Field(std::string_view name, Member member, const NumberRange& range = AnyNumber) {
        if constexpr (std::invocable<OnField&, std::string_view, Member, const NumberRange&>)
            VisitField(name, member, range);
        else
            VisitField(name, member);
    }
};

template <class T, class Reader>
void ReadTablesFromBase(Reader& reader) {
    if constexpr (requires { typename T::BaseRecord; })
        ReadTablesFromBase<typename T::BaseRecord>(reader);
    if constexpr (requires { T::Describe(reader); })
        T::Describe(reader);
}

template <class Member>
concept ListMember = requires {
    typename Member::Element;
};

/// A property's value, or a list's element.
template <class Member>
struct Held {
    using Type = typename Member::Value;
};

template <ListMember List>
struct Held<List> {
    using Type = typename List::Element;
};

template <class Value>
inline constexpr bool IsViewModelPointer = false;
template <class T>
inline constexpr bool IsViewModelPointer<std::shared_ptr<T>> = std::is_base_of_v<ViewModel, T>;

template <class Member>
bool IsStored(const SerializerStream& stream) {
    return stream.IsDeep() || !IsViewModelPointer<typename Held<Member>::Type>;
}

} // namespace detail

/// Calls `visit(name, memberPointer)` for each stored member of T's own table.
template <class T, class Visitor>
void ForEachField(Visitor visit) {
    detail::TableReader<Visitor&> reader{visit};
    T::Describe(reader);
}

/// The same for every property and list, stored or not, those of T's bases first.
template <class T, class Visitor>
void ForEachProperty(Visitor visit) {
    detail::TableReader<Visitor&, Visitor&> reader{visit, visit};
    detail::ReadTablesFromBase<T>(reader);
}

/// The same for every command signal, those of T's bases first.
template <class T, class Visitor>
void ForEachCommand(Visitor visit) {
    detail::TableReader<detail::SkipEntry, detail::SkipEntry, Visitor&> reader{{}, {}, visit};
    detail::ReadTablesFromBase<T>(reader);
}

template <class T>
void WriteProperties(const T& record, SerializerStream& stream) {
    ForEachField<T>([&]<class Member, class Owner>(std::string_view name, Member Owner::*member) {
        if (!detail::IsStored<Member>(stream))
            return;
        if constexpr (detail::ListMember<Member>)
            stream.WriteList(name, {(record.*member).begin(), (record.*member).end()});
        else
            stream.Write(name, (record.*member)());
    });
}

template <class T>
void ReadProperties(T& record, const SerializerStream& stream) {
    ForEachField<T>([&]<class Member, class Owner>(std::string_view name, Member Owner::*member) {
        if (!detail::IsStored<Member>(stream))
            return;
        if constexpr (detail::ListMember<Member>) {
            const auto elements = stream.ReadList<typename Member::Element::element_type>(name);
            (record.*member).Clear();
            for (const auto& element : elements)
                (record.*member).Add(element);
        } else {
            record.*member = stream.Read<typename Member::Value>(name);
        }
    });
}

/// Assigns each property of the table in turn, so the target's subscribers hear of every one.
template <class T>
void CopyProperties(T& target, const T& source) {
    ForEachField<T>([&](std::string_view, auto member) { target.*member = (source.*member)(); });
}

} // namespace zephyrant
