#pragma once

#include "platform/base/DataLimits.h"
#include "platform/base/ValueText.h"

#include <memory>
#include <span>
#include <stdexcept>

namespace zephyrant {

/// Bad data. The message starts with the file and line.
class DataError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct SourceLocation {
    std::shared_ptr<const std::string> File;
    int Line = 0;

    /// "file:line".
    std::string ToString() const;
    [[noreturn]] void Fail(std::string_view message) const;

    /// Runs `work`; what it throws becomes a DataError at this place about `subject`, unless it is one already.
    template <class Work>
    decltype(auto) Blame(std::string_view subject, Work&& work) const {
        try {
            return work();
        } catch (const DataError&) {
            throw;
        } catch (const std::exception& error) {
            Fail(std::string(subject) + ": " + error.what());
        }
    }
};

struct DataAttribute {
    std::string Name;
    std::string Value;
    SourceLocation Where;

    template <Parsable T>
    T As() const {
        return Where.Blame(Name, [&] { return ParseValue<T>(Value); });
    }

    /// The same, refused with this place and name when a number of it lies outside the range: the check that a
    /// template's field makes of its own range.
    template <NumericField T>
    T As(const NumberRange& range) const {
        return Where.Blame(Name, [&] { return RequireWithin(ParseValue<T>(Value), range, Value); });
    }
};

/// An element of an XML file that remembers where it stood, so that whoever reads it can refuse it by file and line.
struct DataNode {
    std::string Name;
    std::vector<DataAttribute> Attributes;
    std::vector<DataNode> Children;
    /// The text directly inside the element.
    std::string Text;
    SourceLocation Where;

    /// The root element of a text; `file` only names it in messages. Throws DataError.
    static DataNode FromText(std::string_view xml, std::string_view file);
    /// The root element of a file below the data folder. Throws DataError.
    static DataNode Load(std::string_view relativePath);

    const DataAttribute* FindAttribute(std::string_view name) const;
    const DataNode* FindChild(std::string_view name) const;
    bool Has(std::string_view attribute) const { return FindAttribute(attribute) != nullptr; }

    /// An attribute that must be there.
    template <Parsable T = std::string>
    T Get(std::string_view attribute) const {
        return RequireAttribute(attribute).As<T>();
    }

    template <Parsable T>
    T Get(std::string_view attribute, T fallback) const {
        const DataAttribute* found = FindAttribute(attribute);
        return found ? found->As<T>() : fallback;
    }

    /// The same, with each number of the value within the range.
    template <NumericField T>
    T Get(std::string_view attribute, const NumberRange& range) const {
        return RequireAttribute(attribute).As<T>(range);
    }

    template <NumericField T>
    T Get(std::string_view attribute, T fallback, const NumberRange& range) const {
        const DataAttribute* found = FindAttribute(attribute);
        return found ? found->As<T>(range) : fallback;
    }

    std::string Get(std::string_view attribute, const char* fallback) const {
        return Get<std::string>(attribute, std::string(fallback));
    }

    const DataAttribute& RequireAttribute(std::string_view name) const;
    void RequireName(std::string_view name) const;
    /// Refuses any other attribute, which is how a misspelt one is caught.
    void AllowOnly(std::span<const std::string_view> attributes) const;
    void AllowOnly(std::initializer_list<std::string_view> attributes) const {
        AllowOnly(std::span(attributes.begin(), attributes.size()));
    }
    [[noreturn]] void Fail(std::string_view message) const { Where.Fail(message); }
};

} // namespace zephyrant
