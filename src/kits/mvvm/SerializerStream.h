#pragma once

#include "kits/mvvm/ViewModel.h"
#include "platform/base/Enum.h"
#include "platform/base/Math.h"

#include <stdexcept>
#include <string_view>

namespace zephyrant {

/// A stored record that cannot be what it claims to be.
class SerializationError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// One record as keyed values, and its JSON text. Integers and flags are written bare and everything else as a string;
/// an enumeration is its number. A nested record starts with "Identifier" and "CLRType", and an absent one is `{}`,
/// as is a reference back to a nested record that is still being written.
///
/// A missing key reads as zero, empty or null. A value of the wrong kind throws SerializationError, and so does a
/// member given twice, or one that the reader of a nested record did not ask for: the game never writes either.
class SerializerStream {
public:
    /// An empty record. One that is not deep leaves out the nested records of a field table.
    explicit SerializerStream(bool isDeep = true);
    SerializerStream(SerializerStream&&) noexcept;
    ~SerializerStream();

    /// Where the nested records of a text are read to. Apart, each into a new record, never into one that the container
    /// holds: for reading a text only to see whether it can be read, which must change nothing that lives.
    enum class Records { Shared, Apart };
    /// Throws SerializationError unless the text is a JSON object.
    static SerializerStream FromText(std::string_view text, Records records = Records::Shared);
    std::string Text() const;

    bool IsDeep() const { return isDeep_; }
    bool Has(std::string_view key) const;
    /// After a record has been read: throws SerializationError about a member that nothing has asked for. Its class
    /// has no such member, so the text is not one that the game wrote (a name with a letter changed), and what it
    /// held is not in the record. Nested records are checked as they are read.
    void RefuseUnknownMembers() const;
    /// Throws SerializationError about that key.
    [[noreturn]] static void Refuse(std::string_view key, std::string_view reason);

    void Write(std::string_view key, bool value);
    void Write(std::string_view key, int value);
    void Write(std::string_view key, float value);
    void Write(std::string_view key, const std::string& value);
    void Write(std::string_view key, const char* value) = delete;
    void Write(std::string_view key, Vec3 value);
    void Write(std::string_view key, const std::shared_ptr<const ViewModel>& record);
    void WriteList(std::string_view key, const std::vector<std::shared_ptr<const ViewModel>>& records);

    template <class E>
    requires std::is_enum_v<E>
    void Write(std::string_view key, E value) { Write(key, static_cast<int>(value)); }

    /// A nested record (a `shared_ptr`), whose stored class must be a T, is read into the one that the container holds
    /// under its class and identifier, or else (and always for a text read with Records::Apart) into a new one.
    template <class T>
    T Read(std::string_view key) const {
        T value{};
        ReadInto(key, value);
        return value;
    }

    template <class T>
    std::vector<std::shared_ptr<T>> ReadList(std::string_view key) const {
        std::vector<std::shared_ptr<T>> records;
        for (const auto& record : ReadRecords(key, &IsA<T>))
            records.push_back(std::static_pointer_cast<T>(record));
        return records;
    }

private:
    struct Json;
    using RecordTest = bool (*)(const ViewModel&);

    template <class T>
    static bool IsA(const ViewModel& record) {
        return dynamic_cast<const T*>(&record) != nullptr;
    }

    void ReadInto(std::string_view key, bool& value) const;
    void ReadInto(std::string_view key, int& value) const;
    void ReadInto(std::string_view key, float& value) const;
    void ReadInto(std::string_view key, std::string& value) const;
    void ReadInto(std::string_view key, Vec3& value) const;

    template <class E>
    requires std::is_enum_v<E>
    void ReadInto(std::string_view key, E& value) const {
        value = static_cast<E>(Read<int>(key));
        if (EnumName(value).empty())
            Refuse(key, "is out of range");
    }

    template <class T>
    void ReadInto(std::string_view key, std::shared_ptr<T>& record) const {
        record = std::static_pointer_cast<T>(ReadRecord(key, &IsA<T>));
    }

    std::shared_ptr<ViewModel> ReadRecord(std::string_view key, RecordTest fits) const;
    std::vector<std::shared_ptr<ViewModel>> ReadRecords(std::string_view key, RecordTest fits) const;
    /// This stream's own record; `key` names it in messages.
    std::shared_ptr<ViewModel> ToRecord(std::string_view key, RecordTest fits) const;
    SerializerStream StreamOf(const ViewModel* record) const;

    std::unique_ptr<Json> json_;
    bool isDeep_;
    Records records_ = Records::Shared;
};

} // namespace zephyrant
