/*
 * Fetches a catalogue's text from the resource registry and walks its elements; a text that is not
 * found is thrown as a DataError and never comes back as an empty document.
 */
#include "core/model/Catalogue.h"

#include "engine/resources/VelkResource.h"

namespace zephyrant {

DataNode Catalogue::Load(std::string_view name) {
    const auto file = VelkResource::Find<TextFile>(Res::TextFile, name);
    if (!file)
        throw DataError(std::string(name) + ": the resource registry has no such text, or its file is missing");
    return DataNode::FromText(file.Text(), file.Path);
}

// Depth first, parent before children: for a holding b and c, with d inside b, the order is a, b,
// d, c.
void Catalogue::ForEachElement(const DataNode& element, const std::function<void(const DataNode&)>& visit) {
    visit(element);
    for (const DataNode& child : element.Children)
        ForEachElement(child, visit);
}

} // namespace zephyrant
