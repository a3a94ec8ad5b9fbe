/*
 * Keeps instances as untyped pointers by type and name, and controllers in a list with at most one
 * for each record type. The templates in the header cast the pointers back, so each must be the
 * address of an object of exactly the type it is filed under. New view models come from the
 * controller of their type.
 */
#include "kits/mvvm/Container.h"

#include "kits/mvvm/Controller.h"
#include "platform/base/TypeName.h"

#include <fmt/core.h>

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace zephyrant {

// A replacement takes over the earlier entry's position, so ResolveAll's order does not change.
void Container::Register(std::type_index type, std::string_view name, std::shared_ptr<void> instance) {
    std::vector<Entry>& entries = entries_[type];
    const auto earlier = std::ranges::find(entries, name, &Entry::Name);
    if (earlier == entries.end())
        entries.push_back({std::string(name), std::move(instance)});
    else
        earlier->Instance = std::move(instance);
}

void Container::Unregister(std::type_index type, std::string_view name) {
    std::erase_if(entries_[type], [&](const Entry& entry) { return entry.Name == name; });
}

void Container::RegisterController(std::shared_ptr<Controller> controller) {
    Controller& added = *controller;
    // typeid of the reference gives the controller's most derived class, and dynamic_cast to void*
    // the address of that whole object, which the casts in Resolve rely on. The aliasing pointer
    // shares ownership with the controller.
    Register(typeid(added), {}, std::shared_ptr<void>(controller, dynamic_cast<void*>(&added)));
    const auto earlier = std::ranges::find(controllers_, added.RecordType(), &Controller::RecordType);
    // The newcomer takes the old one's position. An old controller of another class can still be
    // resolved as that class.
    if (earlier == controllers_.end())
        controllers_.push_back(std::move(controller));
    else
        replaced_.push_back(std::exchange(*earlier, std::move(controller)));
}

// Matches the exact type: a controller of a base record does not serve a derived one.
Controller& Container::ControllerFor(std::type_index recordType) const {
    const auto found = std::ranges::find(controllers_, recordType, &Controller::RecordType);
    if (found == controllers_.end())
        throw std::logic_error(fmt::format("no controller is registered for {}", TypeName(recordType)));
    return **found;
}

Controller* Container::FindControllerFor(std::string_view recordTypeName) const {
    for (const auto& controller : controllers_)
        if (TypeName(controller->RecordType()) == recordTypeName)
            return controller.get();
    return nullptr;
}

const std::vector<Container::Entry>& Container::EntriesOf(std::type_index type) const {
    // Static, so that the reference returned for an unknown type stays valid.
    static const std::vector<Entry> None;
    const auto found = entries_.find(type);
    return found == entries_.end() ? None : found->second;
}

std::shared_ptr<void> Container::Find(std::type_index type, std::string_view name) const {
    const std::vector<Entry>& entries = EntriesOf(type);
    const auto found = std::ranges::find(entries, name, &Entry::Name);
    return found == entries.end() ? nullptr : found->Instance;
}

// The raw pointer lasts as long as something owns the instance, normally its entry. An entry that
// holds null counts as missing.
void* Container::Require(std::type_index type, std::string_view name) const {
    if (const auto instance = Find(type, name))
        return instance.get();
    throw std::logic_error(fmt::format("no {} is registered under \"{}\"", TypeName(type), name));
}

std::shared_ptr<ViewModel> Container::CreateViewModel(std::type_index type, std::string identifier) const {
    return ControllerFor(type).CreateViewModel(std::move(identifier));
}

} // namespace zephyrant
