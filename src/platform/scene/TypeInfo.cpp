/*
 * Holds the catalogue of component types and uses their field tables to fill objects from data.
 * Register adds a type before anything can find it; TypeInfo::Read then looks up each attribute or
 * child element as a field, and parses it through that field's Access. While a live object is
 * copied, FieldContext and Counterparts turn references within the original into references within
 * the copy.
 */
#include "platform/scene/TypeInfo.h"

#include "platform/scene/World.h"

#include <map>

namespace zephyrant {

namespace {

struct Catalogue {
    // Owns the entries. ByType points into this map, which works because std::map never moves an
    // entry when others are added.
    std::map<std::string, TypeInfo, std::less<>> ByName;
    std::unordered_map<std::type_index, const TypeInfo*> ByType;
};

Catalogue& TheCatalogue() {
    // Built on first use, so that types can register from static initialisers of other source
    // files, whose order is not fixed.
    static Catalogue catalogue;
    return catalogue;
}

/// The last of that name, so that a derived type's entry hides its base's.
template <class Member>
const Member* FindMember(const std::vector<Member>& members, std::string_view name) {
    const auto found =
        std::find_if(members.rbegin(), members.rend(), [&](const Member& member) { return member.Name == name; });
    return found == members.rend() ? nullptr : &*found;
}

const FieldInfo& RequireField(const TypeInfo& type, std::string_view name, const SourceLocation& where) {
    const FieldInfo* field = type.FindField(name);
    if (!field)
        where.Fail(fmt::format("{} has no field \"{}\"", type.Name, name));
    return *field;
}

/// What the data gave, for a message: an attribute's text, or an element's name.
std::string Quoted(const DataAttribute& attribute) {
    return fmt::format("\"{}\"", attribute.Value);
}
std::string Quoted(const DataNode& node) {
    return fmt::format("<{}>", node.Name);
}

} // namespace

void Counterparts::Add(SceneObject& original, SceneObject& copy) {
    // Kept in both directions: references are followed from original to copy, while paths need the
    // way back from a copy to its original.
    objects_[&original] = &copy;
    originals_[&copy] = &original;
}

void Counterparts::Add(Component& original, Component& copy) {
    components_[&original] = &copy;
}

SceneObject* Counterparts::Of(SceneObject* original) const {
    const auto found = objects_.find(original);
    // What was never added lies outside the original, so the copy goes on sharing it.
    return found == objects_.end() ? original : found->second;
}

Component* Counterparts::Of(Component* original) const {
    const auto found = components_.find(original);
    return found == components_.end() ? original : found->second;
}

SceneObject& Counterparts::OriginalOf(SceneObject& copy) const {
    // Throws std::out_of_range for an object that was not added as a copy.
    return *originals_.at(&copy);
}

SceneObject* FieldContext::Resolve(std::string_view path) const {
    // The copy may hang under another parent, where "../Sibling" would lead elsewhere or nowhere,
    // so the path is followed from the original.
    SceneObject* from = Owner && Copying ? &Copying->OriginalOf(*Owner) : Owner;
    SceneObject* found = nullptr;
    if (!path.starts_with('/')) {
        found = from ? from->Find(path) : nullptr;
    } else {
        // The owner's own scene may not be among the open ones yet.
        if (from)
            found = from->GetScene().FindByPath(path);
        if (!found)
            found = Service<World>().FindByPath(path);
    }
    // A path that leads nowhere passes through as null here, ahead of the check that would throw.
    if (Copying)
        return Copying->Of(found);
    if (!found)
        throw std::invalid_argument(fmt::format("there is no object \"{}\"", path));
    return found;
}

std::any FieldInfo::Get(void* owner) const {
    std::any copy;
    // Without `writes`, a property's getter runs but its setter does not. A type that cannot be
    // copied gives an empty std::any.
    if (Operations->Copy)
        Access(owner, false, [&](void* value) { copy = Operations->Copy(value); });
    return copy;
}

void FieldInfo::Set(void* owner, const std::any& value) const {
    if (!Operations->Assign)
        throw std::logic_error(fmt::format("{} cannot be assigned", Name));
    // For a property the assignment goes to a temporary, which Access then hands to the setter.
    Access(owner, true, [&](void* field) { Operations->Assign(field, value); });
}

FieldInfo& FieldInfo::Within(const NumberRange& range) {
    if (!Operations->IsWithin)
        throw std::logic_error(fmt::format("{} holds no numbers to keep within a range", Name));
    Range = range;
    return *this;
}

const FieldInfo* TypeInfo::FindField(std::string_view name) const {
    return FindMember(Fields, name);
}

const OperationInfo* TypeInfo::FindOperation(std::string_view name) const {
    return FindMember(Operations, name);
}

void TypeInfo::Read(void* owner, const DataNode& node, const FieldContext& paths) const {
    // Serves both written forms: `reader` picks the parser for text or for elements, and a null
    // one means that the field is written in the other form, which `otherForm` names for the
    // message.
    const auto read = [&](const auto& source, auto ValueOperations::*reader, const auto& input, const char* otherForm) {
        const FieldInfo& field = RequireField(*this, source.Name, source.Where);
        const auto function = field.Operations->*reader;
        if (!function)
            source.Where.Fail(fmt::format("{}.{} is written as {}", Name, field.Name, otherForm));
        const FieldContext context{paths.Owner, source.Where, paths.Copying};
        source.Where.Blame(field.Name, [&] {
            field.Access(owner, true, [&](void* value) {
                function(value, input, context);
                // Runs inside the visitor, so a throw leaves before a property's setter is called;
                // a plain member has been written to by then.
                if (field.Operations->IsWithin && !field.Operations->IsWithin(value, field.Range))
                    ThrowOutOfRange(Quoted(source), field.Range);
            });
        });
    };
    // Fields are set in the order written, so a setter sees what earlier attributes have set.
    for (const DataAttribute& attribute : node.Attributes)
        read(attribute, &ValueOperations::Parse, attribute.Value, "an element");
    for (const DataNode& child : node.Children)
        read(child, &ValueOperations::ReadElement, child, "an attribute");
}

const TypeInfo* ComponentTypes::Find(std::string_view name) {
    const auto found = TheCatalogue().ByName.find(name);
    return found == TheCatalogue().ByName.end() ? nullptr : &found->second;
}

const TypeInfo* ComponentTypes::Find(std::type_index type) {
    const auto found = TheCatalogue().ByType.find(type);
    return found == TheCatalogue().ByType.end() ? nullptr : found->second;
}

std::vector<const TypeInfo*> ComponentTypes::All() {
    std::vector<const TypeInfo*> types;
    for (const auto& [name, type] : TheCatalogue().ByName)
        types.push_back(&type);
    return types;
}

bool ComponentTypes::Register(TypeInfo type) {
    // Copied first, because `type` is moved from in the next line and the name is still needed for
    // the message.
    const std::string name = type.Name;
    const auto [entry, isNew] = TheCatalogue().ByName.emplace(name, std::move(type));
    if (!isNew)
        throw std::logic_error("two component types are named " + name);
    // Takes the address of the stored entry, not of the parameter, which ends with this call.
    TheCatalogue().ByType[entry->second.Type] = &entry->second;
    return true;
}

} // namespace zephyrant
