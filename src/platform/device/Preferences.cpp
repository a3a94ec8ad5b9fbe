#include "platform/device/Preferences.h"

#include "platform/base/Application.h"
#include "platform/base/Files.h"
#include "platform/device/ProfileLock.h"

#include <nlohmann/json.hpp>

#include <limits>
#include <set>
#include <system_error>

namespace zephyrant {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view FileName = ProfileLock::SaveFile;
constexpr std::string_view BackupName = "preferences.backup.json";
/// Bytes. A save takes a few KiB; anything near this is not one.
constexpr std::uintmax_t MaxFileBytes = 4 << 20;

std::optional<Preferences::Value> ToValue(const nlohmann::json& json) {
    if (json.is_string())
        return json.get<std::string>();
    if (!json.is_number())
        return std::nullopt;
    const auto number = json.get<double>();
    if (json.is_number_integer() && number >= std::numeric_limits<int>::min() &&
        number <= std::numeric_limits<int>::max())
        return static_cast<int>(number);
    if (std::abs(number) <= std::numeric_limits<float>::max())
        return static_cast<float>(number);
    return std::nullopt;
}

constexpr auto ReplaceInvalid = nlohmann::json::error_handler_t::replace;

/// How the store writes a value of its own.
std::string TextOf(const Preferences::Value& value) {
    if (const float* number = std::get_if<float>(&value))
        // The shortest decimal that reads back as this float, rather than the digits of the double it widens to.
        return nlohmann::json(std::stod(fmt::format("{}", *number))).dump();
    return std::visit([](const auto& held) { return nlohmann::json(held).dump(-1, ' ', false, ReplaceInvalid); },
                      value);
}

/// The text of each member's value in a JSON object, as it was written, by the member's key as written (in quotes).
/// The text must be one that parses: only strings and brackets are followed.
std::vector<std::pair<std::string_view, std::string_view>> MemberTexts(std::string_view text) {
    const auto isSpace = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
    std::size_t at = text.find('{') + 1;
    const auto skipSpace = [&] {
        while (at < text.size() && isSpace(text[at]))
            ++at;
    };
    // From an opening quote to just past the closing one.
    const auto endOfString = [&](std::size_t from) {
        for (std::size_t end = from + 1; end < text.size(); ++end) {
            if (text[end] == '\\')
                ++end;
            else if (text[end] == '"')
                return end + 1;
        }
        return text.size();
    };
    const auto endOfValue = [&](std::size_t from) {
        if (text[from] == '"')
            return endOfString(from);
        if (text[from] != '{' && text[from] != '[') {
            std::size_t end = from;
            while (end < text.size() && !isSpace(text[end]) && text[end] != ',' && text[end] != '}')
                ++end;
            return end;
        }
        std::size_t depth = 0;
        for (std::size_t end = from; end < text.size();) {
            const char c = text[end];
            if (c == '"') {
                end = endOfString(end);
                continue;
            }
            if (c == '{' || c == '[')
                ++depth;
            else if ((c == '}' || c == ']') && --depth == 0)
                return end + 1;
            ++end;
        }
        return text.size();
    };
    std::vector<std::pair<std::string_view, std::string_view>> members;
    for (skipSpace(); at < text.size() && text[at] == '"'; skipSpace()) {
        const std::size_t keyEnd = endOfString(at);
        const std::string_view key = text.substr(at, keyEnd - at);
        at = keyEnd;
        skipSpace();
        ++at; // The colon.
        skipSpace();
        const std::size_t valueEnd = endOfValue(at);
        members.emplace_back(key, text.substr(at, valueEnd - at));
        at = valueEnd;
        skipSpace();
        if (at < text.size() && text[at] == ',')
            ++at;
    }
    return members;
}

/// Each value of these that the text gives in a form of its own, which was parsed into them.
std::vector<Preferences::Form> FormsOf(std::string_view text, const Preferences::Values& values) {
    std::vector<Preferences::Form> forms;
    for (const auto& [writtenKey, written] : MemberTexts(text)) {
        const std::string key = writtenKey.find('\\') == std::string_view::npos
                                    ? std::string(writtenKey.substr(1, writtenKey.size() - 2))
                                    : nlohmann::json::parse(writtenKey).get<std::string>();
        const auto value = values.find(key);
        // A value that is dropped is not written at all; and only a text that reads back as the value is written.
        if (value == values.end() || TextOf(value->second) == written)
            continue;
        if (const auto json = nlohmann::json::parse(written, nullptr, false); ToValue(json) == value->second)
            forms.push_back({key, value->second, std::string(written)});
    }
    return forms;
}

/// Indented, for a person to read too, unless only the compact form fits: that is never longer than a file that the
/// values were read from, for each value read is written as it was read (see Preferences::Form), and a key never
/// longer than it was written. So a file that was read can be written again.
std::string ToText(const Preferences::Values& values, const std::vector<Preferences::Form>& forms) {
    std::vector<std::pair<std::string, std::string>> members;
    members.reserve(values.size());
    for (const auto& [key, value] : values) {
        const auto [first, last] = std::ranges::equal_range(forms, key, std::less<>(), &Preferences::Form::Key);
        const auto form = std::ranges::find(first, last, value, &Preferences::Form::Read);
        members.emplace_back(nlohmann::json(key).dump(-1, ' ', false, ReplaceInvalid),
                             form != last ? form->Text : TextOf(value));
    }
    const auto join = [&members](bool indented) {
        std::string text = "{";
        for (const auto& [key, value] : members) {
            text += &key == &members.front().first ? "" : ",";
            text += indented ? "\n  " : "";
            text += key;
            text += indented ? ": " : ":";
            text += value;
        }
        return text + (indented && !members.empty() ? "\n}\n" : "}\n");
    };
    if (std::string text = join(true); text.size() <= MaxFileBytes)
        return text;
    return join(false);
}

/// Renames the file to the first free "<name>.damaged-N".
bool SetAside(const fs::path& file) {
    try {
        const fs::path aside = SetAsideAsDamaged(file);
        Log::Warning("{} is damaged and has been set aside as {}", file.string(), aside.filename().string());
        return true;
    } catch (const fs::filesystem_error& error) {
        Log::Warning("{} is damaged and cannot be set aside: {}", file.string(), error.code().message());
        return false;
    }
}

/// The backup's values, and the forms of those that it gives in forms of their own; nothing when there is none, or it
/// cannot be read, or it is damaged, which `isDamaged` then tells.
std::optional<Preferences::Values> ReadBackupFile(Preferences::Keys* dropped, std::vector<Preferences::Form>* forms,
                                                  bool* isDamaged = nullptr) {
    try {
        const auto text = ReadRegularFile(ProfilePath(BackupName), MaxFileBytes);
        auto values = text ? Preferences::Parse(*text, dropped) : std::nullopt;
        if (isDamaged)
            *isDamaged = text && !values;
        if (values)
            *forms = FormsOf(*text, *values);
        return values;
    } catch (const UnreadableFile& error) {
        Log::Warning("The backup cannot be read: {}", error.what());
        return std::nullopt;
    }
}

/// `theirs`, with every value that was set, changed or deleted in `ours` since `base` changed so.
Preferences::Values WithChanges(Preferences::Values theirs, const Preferences::Values& base,
                                const Preferences::Values& ours) {
    const auto change = [&](const std::string& key) {
        const auto was = base.find(key);
        const auto is = ours.find(key);
        const bool isSame =
            (was == base.end()) == (is == ours.end()) && (is == ours.end() || is->second == was->second);
        if (isSame)
            return;
        if (is == ours.end())
            theirs.erase(key);
        else
            theirs.insert_or_assign(key, is->second);
    };
    for (const auto& entry : base)
        change(entry.first);
    for (const auto& entry : ours)
        if (!base.contains(entry.first))
            change(entry.first);
    return theirs;
}

} // namespace

Preferences::Preferences()
    : lock_(Service<ProfileLock>()), holdsProfile_(lock_.IsHeld()),
      flushing_(Application::Current().Flushing.Subscribe([this] { Flush(); })) {
    if (Load(ProfilePath(FileName))) {
        stored_ = seen_ = values_;
        return;
    }
    if (!readFailure_.empty())
        return;
    // Missing or damaged: the backup holds the newest values that can still be read.
    bool isBackupDamaged = false;
    std::vector<Form> forms;
    if (auto backup = ReadBackupFile(&dropped_, &forms, &isBackupDamaged)) {
        Log::Warning("The preferences have been restored from {}", BackupName);
        values_ = seen_ = std::move(*backup);
        KeepForms(std::move(forms));
        isFromBackup_ = isDirty_ = true;
    } else if (isBackupDamaged && holdsProfile_) {
        // Kept for whoever can mend it, rather than replaced by the next save.
        SetAside(ProfilePath(BackupName));
    }
}

bool Preferences::IsInUseElsewhere() const {
    return !holdsProfile_ && lock_.IsHeldElsewhere();
}

const std::string& Preferences::LockFailure() const {
    static const std::string none;
    return holdsProfile_ ? none : lock_.Failure();
}

int Preferences::GetInt(std::string_view key, int fallback) const {
    const auto found = values_.find(key);
    const int* value = found == values_.end() ? nullptr : std::get_if<int>(&found->second);
    return value ? *value : fallback;
}

float Preferences::GetFloat(std::string_view key, float fallback) const {
    const auto found = values_.find(key);
    if (found == values_.end() || std::holds_alternative<std::string>(found->second))
        return fallback;
    // JSON does not tell 1 from 1.0, so a whole number serves as a real one.
    const float* value = std::get_if<float>(&found->second);
    return value ? *value : static_cast<float>(std::get<int>(found->second));
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) const {
    const auto found = values_.find(key);
    const std::string* value = found == values_.end() ? nullptr : std::get_if<std::string>(&found->second);
    return value ? *value : std::string(fallback);
}

void Preferences::DeleteKey(std::string_view key) {
    isDirty_ |= values_.erase(std::string(key)) > 0;
}

bool Preferences::Flush(Backup backup) {
    keepsOld_ |= backup == Backup::KeepsOld;
    // Checked at every flush: the folders that the paths name now may be others than those locked, and the file there
    // may have been replaced since this run read or wrote it.
    if (lock_.Hold())
        TakeOver();
    else if (std::exchange(holdsProfile_, false))
        LoseHold();
    if (!isDirty_) {
        // Nothing differs from the file, so it is not replaced.
        keepsOld_ = false;
        return true;
    }
    lastFlushFailure_ = !holdsProfile_ || !mayWrite_ ? FlushFailure::Refused : FlushFailure::WriteFailed;
    try {
        if (!holdsProfile_)
            throw std::runtime_error(lock_.Failure().empty()
                                         ? "another running game holds the profile"
                                         : fmt::format("the profile cannot be locked: {}", lock_.Failure()));
        if (!mayWrite_)
            throw std::runtime_error(readFailure_.empty()   ? "a damaged file is in the way"
                                     : unreachable_.empty() ? "the file in its place cannot be read"
                                                            : "the file in its place cannot be reached");
        const std::string text = ToText(values_, forms_);
        // The next start would refuse it, and lose every value.
        if (text.size() > MaxFileBytes) {
            lastFlushFailure_ = FlushFailure::TooLarge;
            throw std::length_error(
                fmt::format("it would be {} bytes, and no more than {} are read", text.size(), MaxFileBytes));
        }
        if (lock_.SaveFolder() < 0)
            throw std::system_error(ENOENT, std::generic_category(), "the folder of the save");
        const bool backsUp = keepsOld_ && MayReplaceBackup();
        // Into the folder that this run has locked, whatever path names it by now.
        const std::string backupFailure = WriteFileDurablyIn(lock_.SaveFolder(), lock_.SaveName(), text,
                                                             backsUp ? ProfilePath(BackupName) : fs::path());
        if (!backupFailure.empty() && !std::exchange(hasToldOfBackup_, true)) {
            Log::Warning("The backup cannot be replaced, so it is left as it is: {}", backupFailure);
            BackupUnwritable.Raise(backupFailure);
        }
        stored_ = seen_ = values_;
        seenText_ = text;
        isDirty_ = keepsOld_ = false;
        toldFailure_.clear();
    } catch (const std::exception& error) {
        // The disk or share that it is on may have gone away since the start.
        if (lastFlushFailure_ == FlushFailure::WriteFailed && !UnreachableNow().empty())
            lastFlushFailure_ = FlushFailure::Unreachable;
        // The player is told at every flush. The log was told of a refusal when its cause came about, and of any other
        // failure it is told once for each reason in a row, lest every save fill it again.
        if (lastFlushFailure_ != FlushFailure::Refused && toldFailure_ != error.what()) {
            toldFailure_ = error.what();
            Log::Warning("The preferences cannot be saved: {}", toldFailure_);
        }
        FlushFailed.Raise();
    }
    return !isDirty_;
}

fs::path Preferences::UnreachableNow() const {
    return UnreachablePart(ProfilePath(FileName));
}

std::optional<Preferences::Values> Preferences::ReadBackup(Keys* dropped) {
    std::vector<Form> forms;
    auto values = ReadBackupFile(dropped, &forms);
    KeepForms(std::move(forms));
    return values;
}

void Preferences::KeepForms(std::vector<Form> forms) {
    forms_.insert(forms_.end(), std::make_move_iterator(forms.begin()), std::make_move_iterator(forms.end()));
    std::ranges::stable_sort(forms_, std::less<>(), &Form::Key);
    const auto same = [](const Form& one, const Form& other) { return one.Key == other.Key && one.Text == other.Text; };
    forms_.erase(std::unique(forms_.begin(), forms_.end(), same), forms_.end());
}

bool Preferences::MayReplaceBackup() {
    try {
        ReadRegularFile(ProfilePath(BackupName), MaxFileBytes);
        return true;
    } catch (const UnreadableFile& error) {
        // It may be whole, and readable again once its permissions are mended; the save goes on without it.
        if (!std::exchange(hasToldOfBackup_, true)) {
            Log::Warning("The backup cannot be read, so it is left as it is and not replaced: {}", error.what());
            BackupUnreadable.Raise(error.Reason);
        }
        return false;
    }
}

void Preferences::SetAsideFor(Values values) {
    const fs::path file = ProfilePath(FileName);
    std::error_code unreadable;
    if (!holdsProfile_)
        // Unless another game has replaced it by then.
        setsAsideOnceHeld_ = true;
    else if (fs::exists(file, unreadable)) {
        mayWrite_ &= SetAside(file);
        stored_.clear();
        seenText_.reset();
    }
    values_ = seen_ = std::move(values);
    isDirty_ = true;
}

std::optional<Preferences::Values> Preferences::Parse(std::string_view text, Keys* dropped) {
    // A value nested deeper than this is not kept anyway; cut short while it is read, it cannot take the stack that
    // showing or copying it would.
    constexpr int DeepestNesting = 8;
    // A key that the file gives twice was never written so, and one of its two values would be lost without a word.
    std::set<std::string, std::less<>> keys;
    bool isKeyGivenTwice = false;
    const auto read = [&](int depth, nlohmann::json::parse_event_t event, const nlohmann::json& parsed) {
        using Event = nlohmann::json::parse_event_t;
        if (event == Event::key && depth == 1)
            isKeyGivenTwice |= !keys.insert(parsed.get<std::string>()).second;
        return depth < DeepestNesting || (event != Event::object_start && event != Event::array_start);
    };
    const auto json = nlohmann::json::parse(text, read, false);
    if (!json.is_object() || isKeyGivenTwice)
        return std::nullopt;
    Values values;
    for (const auto& member : json.items()) {
        if (auto value = ToValue(member.value())) {
            values[member.key()] = std::move(*value);
            continue;
        }
        // One stray value costs only itself.
        constexpr std::size_t Shown = 40;
        const std::string shown = member.value().dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
        Log::Warning("The preference {} holds {}, which is not a value that is kept, so it is dropped", member.key(),
                     shown.size() > Shown ? shown.substr(0, Shown) + "..." : shown);
        if (dropped)
            dropped->insert(member.key());
    }
    return values;
}

void Preferences::Set(std::string_view key, Value value) {
    // JSON has no form for these, and one of them would make the whole file unreadable.
    if (const float* number = std::get_if<float>(&value); number && !std::isfinite(*number))
        throw std::invalid_argument(fmt::format("the preference {} is not a finite number", key));
    const auto [entry, isNew] = values_.try_emplace(std::string(key), value);
    isDirty_ |= isNew || entry->second != value;
    entry->second = std::move(value);
}

bool Preferences::Load(const fs::path& file) {
    std::optional<std::string> text;
    try {
        text = ReadRegularFile(file, MaxFileBytes);
    } catch (const UnreadableFile& error) {
        LeaveUnread(error, "cannot be read");
        return false;
    }
    seenText_ = text;
    if (!text)
        return false;
    if (auto values = Parse(*text, &dropped_)) {
        KeepForms(FormsOf(*text, *values));
        values_ = std::move(*values);
        return true;
    }
    wasDamaged_ = true;
    if (holdsProfile_) {
        mayWrite_ &= SetAside(file);
        seenText_.reset();
    } else
        // The other game may replace it before this one holds the profile.
        setsAsideOnceHeld_ = true;
    return false;
}

void Preferences::LeaveUnread(const UnreadableFile& error, std::string_view cannot) {
    // Not damage: the file may be whole, and readable again once its permissions or its disk are mended.
    Log::Warning("The preferences {} and are left as they are, so nothing will be saved: {}", cannot, error.what());
    readFailure_ = error.Reason;
    unreachable_ = error.Unreachable;
    mayWrite_ = false;
}

void Preferences::LoseHold() {
    // What this run wrote may lie in a folder that the path does not name any longer; unless the file there now holds
    // the same values, they are not saved, and the next flush fails and says so.
    std::optional<std::string> text;
    try {
        text = ReadRegularFile(ProfilePath(FileName), MaxFileBytes);
    } catch (const UnreadableFile&) {
        isDirty_ = true;
        return;
    }
    if (text == seenText_)
        return;
    const auto onDisk = text ? Parse(*text) : std::nullopt;
    isDirty_ |= !onDisk || *onDisk != values_;
}

void Preferences::TakeOver() {
    holdsProfile_ = true;
    // Out of reach, the flush fails and says so.
    if (!mayWrite_ || lock_.SaveFolder() < 0)
        return;
    std::optional<std::string> text;
    try {
        text = ReadRegularFileIn(lock_.SaveFolder(), lock_.SaveName(), MaxFileBytes);
    } catch (const UnreadableFile& error) {
        LeaveUnread(error, "cannot be read any longer");
        return;
    }
    // The same bytes are the same file, wherever they came from; a time stamp would tell a copy from it.
    const bool isAsSeen = text == seenText_;
    const bool setsAside = std::exchange(setsAsideOnceHeld_, false);
    if (isAsSeen && !(text && setsAside))
        return;
    // Parsed once, so that what it drops is logged once.
    std::optional<Values> onDisk = isAsSeen || !text ? std::nullopt : Parse(*text);
    if (isAsSeen || (text && !onDisk)) {
        mayWrite_ &= SetAside(ProfilePath(FileName));
        stored_.clear();
        seenText_.reset();
        isDirty_ = true;
        return;
    }
    seenText_ = text;
    if (!onDisk) {
        // Gone, with its folder perhaps: nothing on the disk can be lost by writing this run's values, all of them.
        stored_.clear();
        isDirty_ = true;
        return;
    }
    stored_ = std::move(*onDisk);
    KeepForms(FormsOf(*text, stored_));
    Log::Warning("The save has been written by another game or replaced since this one read it; its values are kept "
                 "where this one did not change them");
    const Values read = std::exchange(seen_, stored_);
    const Values ours = std::exchange(values_, WithChanges(stored_, read, values_));
    Backup keeps = Backup::Stays;
    ChangedElsewhere.Raise(read, ours, keeps);
    keepsOld_ = keeps == Backup::KeepsOld;
    isDirty_ = values_ != stored_;
}

} // namespace zephyrant
