/*
 * Reads XML into a tree of DataNodes that own their strings and know their source line, so the
 * pugixml document can go once the tree is built. Load fetches the text and hands it to FromText,
 * which parses it and lets TreeReader copy the elements. The lookups then search that tree, and
 * failures leave as DataError with file and line.
 */
#include "platform/base/DataNode.h"

#include "platform/base/Application.h"
#include "platform/base/DataFiles.h"

#include <pugixml.hpp>

namespace zephyrant {

namespace {

/// Deeper nesting than any real file has, and shallow enough for every reader's recursion.
constexpr int DeepestNesting = 64;

// Counts lines as it copies, passing over each newline once instead of rescanning the text for
// every element. The count only moves forward, so each text needs its own reader.
class TreeReader {
public:
    TreeReader(std::string_view xml, std::string_view file) : xml_(xml), file_(std::make_shared<std::string>(file)) {}

    /// Offsets must come in ascending order.
    SourceLocation At(std::ptrdiff_t offset) {
        const std::size_t end = std::clamp(static_cast<std::size_t>(offset), counted_, xml_.size());
        line_ += static_cast<int>(std::count(xml_.begin() + counted_, xml_.begin() + end, '\n'));
        counted_ = end;
        return {file_, line_};
    }

    DataNode Read(const pugi::xml_node& element, int depth) {
        // The location is taken before the children are read, which keeps the offsets ascending.
        DataNode node{.Name = element.name(), .Where = At(element.offset_debug())};
        // The root has depth 0, so 65 levels pass and the 66th fails before recursing further.
        if (depth > DeepestNesting)
            node.Fail("elements are nested too deeply");
        for (const pugi::xml_attribute& attribute : element.attributes())
            node.Attributes.push_back({attribute.name(), attribute.value(), node.Where});
        for (const pugi::xml_node& child : element.children()) {
            if (child.type() == pugi::node_element)
                node.Children.push_back(Read(child, depth + 1));
            else
                node.Text += child.value();
        }
        return node;
    }

private:
    std::string_view xml_;
    std::shared_ptr<const std::string> file_;
    std::size_t counted_ = 0;
    int line_ = 1;
};

template <class Named>
const Named* FindNamed(const std::vector<Named>& list, std::string_view name) {
    // With duplicate names the first wins. The pointer leads into the list and lasts only until
    // the list changes.
    const auto found = std::find_if(list.begin(), list.end(), [&](const Named& entry) { return entry.Name == name; });
    return found == list.end() ? nullptr : &*found;
}

} // namespace

std::string SourceLocation::ToString() const {
    return fmt::format("{}:{}", File ? *File : "?", Line);
}

void SourceLocation::Fail(std::string_view message) const {
    throw DataError(fmt::format("{}: {}", ToString(), message));
}

DataNode DataNode::FromText(std::string_view xml, std::string_view file) {
    TreeReader reader(xml, file);
    pugi::xml_document document;
    // Naming UTF-8 avoids a conversion, so pugixml's offsets match the bytes that the reader
    // counts through.
    const auto result = document.load_buffer(xml.data(), xml.size(), pugi::parse_default, pugi::encoding_utf8);
    if (!result)
        reader.At(result.offset).Fail(result.description());
    return reader.Read(document.document_element(), 0);
}

DataNode DataNode::Load(std::string_view relativePath) {
    const auto text = ReadDataFile(relativePath);
    if (!text)
        throw DataError(fmt::format("{}: the file cannot be read", relativePath));
    try {
        return FromText(*text, relativePath);
    } catch (const std::bad_alloc&) {
        // Only want of memory lacks a file name here; a DataError from FromText passes through
        // with its line.
        RethrowAsDataError(relativePath);
    }
}

const DataAttribute* DataNode::FindAttribute(std::string_view name) const {
    return FindNamed(Attributes, name);
}

const DataNode* DataNode::FindChild(std::string_view name) const {
    return FindNamed(Children, name);
}

const DataAttribute& DataNode::RequireAttribute(std::string_view name) const {
    const DataAttribute* attribute = FindAttribute(name);
    if (!attribute)
        Fail(fmt::format("<{}> needs the attribute \"{}\"", Name, name));
    return *attribute;
}

void DataNode::RequireName(std::string_view name) const {
    if (Name != name)
        Fail(fmt::format("expected <{}>, found <{}>", name, Name));
}

void DataNode::AllowOnly(std::span<const std::string_view> attributes) const {
    for (const DataAttribute& attribute : Attributes)
        if (std::find(attributes.begin(), attributes.end(), attribute.Name) == attributes.end())
            Fail(fmt::format("<{}> has no attribute \"{}\"", Name, attribute.Name));
}

} // namespace zephyrant
