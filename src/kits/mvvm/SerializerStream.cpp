/*
 * Writes records as JSON text and reads them back, over an ordered JSON object that keeps members
 * in the order they were set. On the way out, StreamOf builds each nested view model in a stream
 * of its own, whose object is then moved into the outer one. On the way in, FromText parses and
 * checks the text, Find notes each member that is asked for, and ToRecord has a controller make
 * the view model that reads itself from the stream. RefuseUnknownMembers relies on those notes, so
 * it has to come after the reads.
 */
#include "kits/mvvm/SerializerStream.h"

#include "kits/mvvm/Container.h"
#include "kits/mvvm/Controller.h"
#include "platform/base/Application.h"
#include "platform/base/TypeName.h"
#include "platform/base/ValueText.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <set>

namespace zephyrant {

namespace {

using JsonValue = nlohmann::ordered_json;

/// More than any record needs, and little enough for copying a value not to exhaust the stack.
constexpr int DeepestNesting = 16;

// Bytes that are not valid UTF-8 are replaced, where the default handler would throw.
std::string Quoted(const JsonValue& value) {
    return value.dump(-1, ' ', false, JsonValue::error_handler_t::replace);
}

// Calls itself for each member, so its depth follows the nesting. An object with a number and a
// list comes out as {"a":1, "b":[ 2, 3 ]}, and an empty list as brackets around two spaces.
void AppendText(std::string& text, const JsonValue& value) {
    if (!value.is_structured()) {
        text += Quoted(value);
        return;
    }
    text += value.is_object() ? "{" : "[ ";
    for (auto member = value.begin(); member != value.end(); ++member) {
        if (member != value.begin())
            text += ", ";
        if (value.is_object())
            text += Quoted(member.key()) + ":";
        AppendText(text, *member);
    }
    text += value.is_object() ? "}" : " ]";
}

/// Bare when it reads back unchanged as an integer or a flag.
JsonValue Scalar(const std::string& text) {
    // The comparison keeps text that a number would alter: "12" prints back as "12" and is stored
    // bare, while "007" could only print back as "7" and stays a string.
    if (const auto number = ParseInt(text); number && std::to_string(*number) == text)
        return *number;
    if (text == "true" || text == "false")
        return text == "true";
    return text;
}

} // namespace

struct SerializerStream::Json {
    // Starts as an empty object and not as null, so a stream to which nothing was written prints
    // {}, which ToRecord reads as a null record.
    JsonValue Record = JsonValue::object();
    /// While writing: the nested records that this one lies in, and itself.
    std::vector<const ViewModel*> Enclosing;
    /// While reading: the members that a reader has asked for.
    mutable std::set<std::string, std::less<>> Asked;

    const JsonValue* Find(std::string_view key) const {
        const auto found = Record.find(std::string(key));
        if (found == Record.end())
            return nullptr;
        // Only a member that exists is noted, and it counts as asked for even if its value is
        // refused afterwards.
        Asked.insert(found.key());
        return &*found;
    }

    void Set(std::string_view key, JsonValue value) { Record[std::string(key)] = std::move(value); }

    /// As the game's data is read, but a saved number has no bound but its type's: the player's gold and experience are
    /// theirs to grow.
    template <class T>
    static T ParseSaved(const std::string& text) {
        std::optional<T> number;
        if constexpr (std::same_as<T, int>)
            number = ParseInt(text);
        else if constexpr (std::same_as<T, float>)
            number = ParseFloat(text);
        else
            return ParseValue<T>(text);
        if (!number)
            ThrowMalformed(text, "a number");
        return *number;
    }

    template <class T>
    void ReadScalar(std::string_view key, T& value) const {
        const JsonValue* found = Find(key);
        if (!found)
            return;
        // Null is refused as well: only a missing member leaves the value as it was.
        if (found->is_structured() || found->is_null())
            Refuse(key, "is not a plain value");
        try {
            // A bare value is turned back into its text first, so 5 and "5" read alike. This
            // undoes Scalar, which stores a string field holding "12" as a bare number.
            value = ParseSaved<T>(found->is_string() ? found->get<std::string>() : found->dump());
        } catch (const std::invalid_argument& error) {
            Refuse(key, fmt::format("is malformed: {}", error.what()));
        }
    }

    static SerializerStream Nested(std::string_view key, const JsonValue& value, Records records) {
        if (!value.is_object())
            Refuse(key, "is not a record");
        SerializerStream stream;
        // The nested stream has its own copy and its own set of asked members, so unknown members
        // are judged record by record.
        stream.json_->Record = value;
        stream.records_ = records;
        return stream;
    }
};

SerializerStream::SerializerStream(bool isDeep) : json_(std::make_unique<Json>()), isDeep_(isDeep) {}
SerializerStream::SerializerStream(SerializerStream&&) noexcept = default;
// Defaulted here, where Json is complete, because the unique_ptr must be able to delete it.
SerializerStream::~SerializerStream() = default;

SerializerStream SerializerStream::FromText(std::string_view text, Records records) {
    // The members of each object that is open, the innermost last. A member given twice was never written so, and one
    // of its values would be lost without a word.
    std::vector<std::set<std::string, std::less<>>> members;
    // The parser calls this for each event as it goes. What is thrown here passes through parse,
    // even though the parser's own exceptions are switched off.
    const auto check = [&members](int depth, JsonValue::parse_event_t event, JsonValue& parsed) {
        using Event = JsonValue::parse_event_t;
        if (depth > DeepestNesting)
            throw SerializationError("the text is nested too deeply");
        // Each object gets a fresh set, so {"a":{"x":1}, "b":{"x":2}} passes while {"x":1, "x":2}
        // is refused at the second key.
        if (event == Event::object_start)
            members.emplace_back();
        else if (event == Event::object_end)
            members.pop_back();
        else if (event == Event::key && !members.back().insert(parsed.get<std::string>()).second)
            Refuse(parsed.get<std::string>(), "is given twice");
        return true;
    };
    SerializerStream stream;
    stream.records_ = records;
    stream.json_->Record = JsonValue::parse(text, check, /*allow_exceptions=*/false);
    // Text that fails to parse yields a discarded value, which is no object either, so this one
    // check covers malformed text as well as a bare number or list.
    if (!stream.json_->Record.is_object())
        throw SerializationError("the text is not a JSON object");
    return stream;
}

std::string SerializerStream::Text() const {
    std::string text;
    AppendText(text, json_->Record);
    return text;
}

// Counts as asking: a member that is tested for but not read is not refused as unknown.
bool SerializerStream::Has(std::string_view key) const {
    return json_->Find(key) != nullptr;
}

void SerializerStream::RefuseUnknownMembers() const {
    for (const auto& member : json_->Record.items())
        if (!json_->Asked.contains(member.key()))
            Refuse(member.key(), "is not a member that the game knows");
}

void SerializerStream::Refuse(std::string_view key, std::string_view reason) {
    throw SerializationError(fmt::format("\"{}\" {}", key, reason));
}

void SerializerStream::Write(std::string_view key, bool value) {
    json_->Set(key, value);
}

void SerializerStream::Write(std::string_view key, int value) {
    json_->Set(key, value);
}

void SerializerStream::Write(std::string_view key, float value) {
    // Goes through the string overload, so 0.5 is stored as the string "0.5". The default format
    // is the shortest text that reads back as the same float.
    Write(key, fmt::format("{}", value));
}

void SerializerStream::Write(std::string_view key, const std::string& value) {
    json_->Set(key, Scalar(value));
}

void SerializerStream::Write(std::string_view key, Vec3 value) {
    Write(key, fmt::format("{},{},{}", value.x, value.y, value.z));
}

void SerializerStream::Write(std::string_view key, const std::shared_ptr<const ViewModel>& record) {
    // A null record is stored as {}, so its key is still present.
    json_->Set(key, std::move(StreamOf(record.get()).json_->Record));
}

void SerializerStream::WriteList(std::string_view key, const std::vector<std::shared_ptr<const ViewModel>>& records) {
    JsonValue list = JsonValue::array();
    for (const auto& record : records)
        list.push_back(std::move(StreamOf(record.get()).json_->Record));
    json_->Set(key, std::move(list));
}

SerializerStream SerializerStream::StreamOf(const ViewModel* record) const {
    SerializerStream stream(isDeep_);
    // A record that already encloses this one is left as {}, which ends a cycle: if A holds B and
    // B refers back to A, the A inside B is empty. A record met in two separate branches is
    // written in full in both, since each stream copies only its own chain.
    if (record && std::ranges::count(json_->Enclosing, record) == 0) {
        stream.json_->Enclosing = json_->Enclosing;
        stream.json_->Enclosing.push_back(record);
        // ToRecord needs these two members to find the controller and the identity before the
        // record reads its own fields.
        stream.Write("Identifier", record->Identifier);
        stream.Write("CLRType", TypeName(typeid(*record)));
        record->Write(stream);
    }
    return stream;
}

void SerializerStream::ReadInto(std::string_view key, bool& value) const {
    json_->ReadScalar(key, value);
}

void SerializerStream::ReadInto(std::string_view key, int& value) const {
    json_->ReadScalar(key, value);
}

void SerializerStream::ReadInto(std::string_view key, float& value) const {
    json_->ReadScalar(key, value);
}

void SerializerStream::ReadInto(std::string_view key, std::string& value) const {
    json_->ReadScalar(key, value);
}

void SerializerStream::ReadInto(std::string_view key, Vec3& value) const {
    json_->ReadScalar(key, value);
}

std::shared_ptr<ViewModel> SerializerStream::ReadRecord(std::string_view key, RecordTest fits) const {
    const JsonValue* found = json_->Find(key);
    return found ? Json::Nested(key, *found, records_).ToRecord(key, fits) : nullptr;
}

std::vector<std::shared_ptr<ViewModel>> SerializerStream::ReadRecords(std::string_view key, RecordTest fits) const {
    std::vector<std::shared_ptr<ViewModel>> records;
    if (const JsonValue* found = json_->Find(key)) {
        if (!found->is_array())
            Refuse(key, "is not a list");
        // An element {} becomes a null entry, so the positions in the list are kept. A missing key
        // gives the same empty result as an empty list.
        for (const JsonValue& element : *found)
            records.push_back(Json::Nested(key, element, records_).ToRecord(key, fits));
    }
    return records;
}

std::shared_ptr<ViewModel> SerializerStream::ToRecord(std::string_view key, RecordTest fits) const {
    // StreamOf leaves such an object for a null record and for one that would close a cycle.
    if (json_->Record.empty())
        return nullptr;
    const auto className = Read<std::string>("CLRType");
    Controller* controller = Service<Container>().FindControllerFor(className);
    // Tried on a bare record, because initialising one of the wrong class could leave traces.
    if (!controller || !fits(*controller->CreateEmpty()))
        Refuse(key, fmt::format("cannot be a \"{}\"", className));
    const auto identifier = Read<std::string>("Identifier");
    // With Records::Shared, a record that Resolve returns is filled in place, so whoever already
    // holds it sees the values read. Otherwise, or if there is none, a new one is created under
    // the same identifier.
    auto record = records_ == Records::Shared ? controller->Resolve(Service<Container>(), identifier) : nullptr;
    if (!record)
        record = controller->CreateViewModel(identifier);
    record->Read(*this);
    // Comes after the record has read its fields, when the asked members are complete. The class
    // name and identifier were noted by the reads above, so they pass.
    RefuseUnknownMembers();
    return record;
}

} // namespace zephyrant
