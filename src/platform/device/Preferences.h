#pragma once

#include "platform/base/Event.h"

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <variant>

namespace zephyrant {

/// The key-value store of settings and saved progress, `preferences.json` in the profile folder:
/// `Service<Preferences>()`. Changes reach the disk at a Flush, which the application also asks for when it quits.
///
/// A damaged file is set aside and the backup is read instead. One that cannot be read at all is left where and as it
/// is, and nothing is written in that run. What the backup holds is for the caller of Flush to say: the store has no
/// notion of which of its values are worth keeping.
class Preferences {
public:
    Preferences();

    bool HasKey(std::string_view key) const { return values_.contains(key); }
    /// A key that is missing, or holds another kind of value, gives the fallback.
    int GetInt(std::string_view key, int fallback = 0) const;
    float GetFloat(std::string_view key, float fallback = 0) const;
    std::string GetString(std::string_view key, std::string_view fallback = {}) const;

    void SetInt(std::string_view key, int value) { Set(key, value); }
    void SetFloat(std::string_view key, float value) { Set(key, value); }
    void SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }
    void DeleteKey(std::string_view key);

    /// Writes the store atomically and durably. False when that failed; the old file is then whole, and the changes
    /// are kept for the next attempt. With KeepsOld, the file it replaces becomes the backup, also when that waits for
    /// a later flush; otherwise the backup stays as it is.
    enum class Backup { Stays, KeepsOld };
    bool Flush(Backup backup = Backup::Stays);

    /// Whether the file was damaged at start-up, so that older values (or none) are in use.
    bool WasDamaged() const { return wasDamaged_; }
    /// Why the file could not be read at start-up ("Permission denied"); empty when it could, or when there was none.
    const std::string& ReadFailure() const { return readFailure_; }
    Event<> FlushFailed;

    using Value = std::variant<int, float, std::string>;
    using Values = std::map<std::string, Value, std::less<>>;
    /// Nothing unless the text is one flat JSON object of numbers and strings.
    static std::optional<Values> Parse(std::string_view text);

    /// The values in use, flushed or not.
    const Values& All() const { return values_; }
    /// The values that the file holds now: as read at start-up or last flushed.
    const Values& Stored() const { return stored_; }
    /// The backup's values; nothing when there is none, or it is damaged or cannot be read.
    std::optional<Values> ReadBackup() const;
    /// For a file whose values are sound but not what they should be: sets it aside as a damaged one is, and takes
    /// these (the backup's) in its place, to be written at the next flush.
    void SetAsideFor(Values values);

private:
    void Set(std::string_view key, Value value);
    bool Load(const std::filesystem::path& file);

    Values values_;
    Values stored_;
    bool isDirty_ = false;
    bool keepsOld_ = false;
    bool wasDamaged_ = false;
    std::string readFailure_;
    /// False when a file could not be read, or a damaged one moved out of the way: it must not be written over.
    bool mayWrite_ = true;
    Subscription flushing_;
};

} // namespace zephyrant
