#pragma once

#include "platform/base/Event.h"

#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <variant>
#include <vector>

namespace zephyrant {

class ProfileLock;
class UnreadableFile;

/// The key-value store of settings and saved progress, `preferences.json` in the profile folder:
/// `Service<Preferences>()`. Changes reach the disk at a Flush, which the application also asks for when it quits.
///
/// A damaged file is set aside and the backup is read instead, as it is when the file is missing. One that cannot be
/// read at all, or reached (a link into a folder that is away), is left where and as it is, and nothing is written in
/// that run. Nothing is written either while the run does not hold the profile (ProfileLock): every flush checks that
/// it holds what the profile's path names now, or tries to take it; and where the file there is not the one that this
/// run last read or wrote (the same bytes), it reads it again and writes only this run's changes over what another
/// game, or anything else, has put there since. A backup that cannot be read is never written over either. A value of a
/// kind the store does not hold is dropped alone. What the backup holds is for the caller of Flush to say: the store
/// has no notion of which of its values are worth keeping.
class Preferences {
public:
    using Value = std::variant<int, float, std::string>;
    using Values = std::map<std::string, Value, std::less<>>;
    using Keys = std::set<std::string, std::less<>>;
    /// A value as a file that was read gave it, where that is not how the store writes it ("1e5", "9999999999", a
    /// string with escapes): while the store holds that value under that key, it is written back so, byte for byte,
    /// and a file that was read is never written back longer.
    struct Form {
        std::string Key;
        Value Read;
        std::string Text;
    };

    /// Reads the file, and takes the profile for this run unless another running game holds it.
    Preferences();
    Preferences(const Preferences&) = delete;
    Preferences& operator=(const Preferences&) = delete;

    bool HasKey(std::string_view key) const { return values_.contains(key); }
    /// A key that is missing, or holds another kind of value, gives the fallback.
    int GetInt(std::string_view key, int fallback = 0) const;
    float GetFloat(std::string_view key, float fallback = 0) const;
    std::string GetString(std::string_view key, std::string_view fallback = {}) const;

    void SetInt(std::string_view key, int value) { Set(key, value); }
    void SetFloat(std::string_view key, float value) { Set(key, value); }
    void SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }
    void DeleteKey(std::string_view key);

    /// Writes the store atomically and durably, where the file links to when it is a link. False when that failed,
    /// or when the file would be larger than it may be read; the old file is then whole, and the changes are kept for
    /// the next attempt. With KeepsOld, the file it replaces becomes the backup, also when that waits for
    /// a later flush; otherwise the backup stays as it is.
    enum class Backup { Stays, KeepsOld };
    bool Flush(Backup backup = Backup::Stays);

    /// Whether the file was damaged at start-up, so that older values (or none) are in use.
    bool WasDamaged() const { return wasDamaged_; }
    /// Whether the values in use were taken from the backup at start-up, the file being damaged or missing.
    bool IsFromBackup() const { return isFromBackup_; }
    /// Whether a value under this key was found at start-up of a kind the store does not hold, and dropped.
    bool WasDropped(std::string_view key) const { return dropped_.contains(key); }
    /// Why the file could not be read at start-up, or when this run took the profile over ("Permission denied"); empty
    /// when it could, or when there was none.
    const std::string& ReadFailure() const { return readFailure_; }
    /// What kept the file from being reached, when it could not be read for that (see ReadFailure): the place that a
    /// link leads to, or the folder, that is not there. The save may be whole there, on a disk or a share that is away,
    /// so it is neither taken for a missing one nor rolled back to the backup, and nothing is made or written in its
    /// place.
    const std::filesystem::path& Unreachable() const { return unreachable_; }
    /// Whether another running game held the profile at the last try: its values are read, but nothing is written
    /// until this run holds it, or the two would write over each other's progress.
    bool IsInUseElsewhere() const;
    /// Why the profile cannot be locked, other than another game holding it ("No locks available"): nothing is
    /// written then either. Empty once this run holds it.
    const std::string& LockFailure() const;
    /// Why the last flush that failed wrote nothing.
    enum class FlushFailure {
        /// Nothing is written: the file could not be read, or the profile is not this run's (for now).
        Refused,
        /// The file would be larger than it may be to be read again.
        TooLarge,
        /// It lies behind a link that leads nowhere now, or in a folder that is not there.
        Unreachable,
        /// The disk may be full or read-only.
        WriteFailed,
    };
    FlushFailure LastFlushFailure() const { return lastFlushFailure_; }
    /// What keeps the file from being reached now: where a link leads, or the folder, that is not there; or nothing.
    std::filesystem::path UnreachableNow() const;
    Event<> FlushFailed;
    /// Raised when a flush finds that the file is not the one that this run last read or wrote (another game saved
    /// since, or it was replaced from outside, or the profile's path names another folder now), with the values that
    /// this run had seen (Seen() until then) and this run's values just before. By then Stored() is what the file holds
    /// now, and All() is that with every value this run set or deleted since; a subscriber may change All() before it
    /// is written, and say whether the file it replaces becomes the backup (Stays unless it says so).
    Event<const Values&, const Values&, Backup&> ChangedElsewhere;
    /// Raised once, with the reason, when a flush that was to keep a backup found one that cannot be read; the flush
    /// goes on without it.
    Event<const std::string&> BackupUnreadable;
    /// Raised once, with the reason, when a flush could not keep the file it replaced as the backup; the backup is
    /// left as it was.
    Event<const std::string&> BackupUnwritable;

    /// Nothing unless the text is one JSON object that gives each key once. A member that is not a number or a string
    /// that the store holds is left out, with a warning, and its key added to `dropped`.
    static std::optional<Values> Parse(std::string_view text, Keys* dropped = nullptr);

    /// The values in use, flushed or not.
    const Values& All() const { return values_; }
    /// The values that the file holds now: as read at start-up, or when the profile was taken over, or last flushed.
    const Values& Stored() const { return stored_; }
    /// The values that this run loaded, or last took over or flushed: the backup's, when the newest file gave none.
    const Values& Seen() const { return seen_; }
    /// The backup's values; nothing when there is none, or it is damaged or cannot be read.
    std::optional<Values> ReadBackup(Keys* dropped = nullptr);
    /// For a file whose values are sound but not what they should be: sets it aside as a damaged one is, and takes
    /// these (made from the file's and the backup's) in its place, to be written at the next flush.
    void SetAsideFor(Values values);

private:
    void Set(std::string_view key, Value value);
    bool Load(const std::filesystem::path& file);
    /// The file at the path could not be read: it is left as it is, and nothing is written in its place. `cannot` says
    /// so in the log ("cannot be read").
    void LeaveUnread(const UnreadableFile& error, std::string_view cannot);
    /// Keeps the forms of the values that were read from this text (see Form).
    void KeepForms(std::vector<Form> forms);
    /// At every flush of a run that holds the profile: where the file is not the one that it last read or wrote, takes
    /// in what is there now.
    void TakeOver();
    /// At the first flush that finds the profile held by another game after this run held it.
    void LoseHold();
    /// Whether the flush may replace the backup: it is missing, or a file that can be read. Says why not, once.
    bool MayReplaceBackup();

    Values values_;
    Values stored_;
    /// Of every file read in this run, by key.
    std::vector<Form> forms_;
    bool isDirty_ = false;
    bool keepsOld_ = false;
    bool wasDamaged_ = false;
    bool isFromBackup_ = false;
    bool hasToldOfBackup_ = false;
    Keys dropped_;
    std::string readFailure_;
    std::filesystem::path unreachable_;
    FlushFailure lastFlushFailure_ = FlushFailure::WriteFailed;
    /// Why the last flush failed, as the log was told; empty after one that succeeded.
    std::string toldFailure_;
    /// False when a file could not be read, or a damaged one moved out of the way: it must not be written over.
    bool mayWrite_ = true;
    ProfileLock& lock_;
    bool holdsProfile_;
    /// The file's bytes as this run last read or wrote them; nothing for no file. A flush writes over nothing else.
    std::optional<std::string> seenText_;
    /// The values that this run's changes start from: as read at start-up (from the backup when that was taken), as
    /// taken up in place of a damaged file, or last flushed or taken over.
    Values seen_;
    /// The file was to be set aside while another game held the profile: it is once this run holds it, unless it
    /// has been replaced by then.
    bool setsAsideOnceHeld_ = false;
    Subscription flushing_;
};

} // namespace zephyrant
