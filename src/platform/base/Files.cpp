#include "platform/base/Files.h"

#include "platform/base/ScopeExit.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <deque>
#include <limits>
#include <set>
#include <system_error>

namespace zephyrant {

namespace fs = std::filesystem;

static_assert(RegularFile::CurrentFolder == AT_FDCWD);

namespace {

[[noreturn]] void ThrowLastError(const fs::path& path) {
    throw std::system_error(errno, std::generic_category(), path.string());
}

void WriteAll(int file, std::string_view content, const fs::path& path) {
    while (!content.empty()) {
        const ssize_t written = ::write(file, content.data(), content.size());
        if (written >= 0)
            content.remove_prefix(static_cast<std::size_t>(written));
        else if (errno != EINTR)
            ThrowLastError(path);
    }
}

/// Where the new content of `path` is made before it takes its place: "<name>.tmp", after whatever lies there (a file
/// left by a crash, a link) is removed. A folder there is someone's and is left alone; the content is then made beside
/// it, as "<name>.tmp-N".
fs::path PendingPath(const fs::path& path, int folder = AT_FDCWD) {
    constexpr int MostTries = 100;
    for (int n = 0; n < MostTries; ++n) {
        fs::path pending =
            n == 0 ? fs::path(path.string() + ".tmp") : fs::path(fmt::format("{}.tmp-{}", path.string(), n));
        if (::unlinkat(folder, pending.c_str(), 0) == 0 || errno == ENOENT)
            return pending;
        if (errno != EISDIR)
            ThrowLastError(pending);
    }
    throw std::system_error(EEXIST, std::generic_category(), path.string() + ".tmp");
}

/// Makes a new file at a path that PendingPath gave: a link left there since is replaced and not written through.
void WriteAndSync(const fs::path& path, std::string_view content, int folder = AT_FDCWD) {
    ::unlinkat(folder, path.c_str(), 0);
    const int file = ::openat(folder, path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (file < 0)
        ThrowLastError(path);
    const ScopeExit close([&] { ::close(file); });
    WriteAll(file, content, path);
    if (::fsync(file) != 0)
        ThrowLastError(path);
}

} // namespace

fs::path Destination(fs::path path) {
    constexpr int MostLinks = 40;
    std::error_code notALink;
    for (int links = 0; fs::is_symlink(path, notALink); ++links) {
        if (links == MostLinks)
            throw fs::filesystem_error("cannot be written", path,
                                       std::make_error_code(std::errc::too_many_symbolic_link_levels));
        const fs::path target = fs::read_symlink(path);
        path = target.is_absolute() ? target : path.parent_path() / target;
    }
    return path;
}

namespace {

/// The original (in `folder`) stays in place throughout, and the backup is at every moment a whole file.
void BackUp(const fs::path& path, const fs::path& backup, int folder) {
    const fs::path pending = PendingPath(backup);
    const ScopeExit tidy([&] { ::unlink(pending.c_str()); });
    if (::linkat(folder, path.c_str(), AT_FDCWD, pending.c_str(), 0) != 0) {
        const std::optional<std::string> content =
            ReadRegularFileIn(folder, path, std::numeric_limits<std::uintmax_t>::max());
        if (!content)
            ThrowLastError(path);
        WriteAndSync(pending, *content);
    }
    fs::rename(pending, backup);
}

/// Whether two paths, each relative to its folder, name one file that is there.
bool IsSameFile(int folder, const fs::path& path, int otherFolder, const fs::path& other) {
    struct stat one {
    }, two{};
    return ::fstatat(folder, path.c_str(), &one, 0) == 0 && ::fstatat(otherFolder, other.c_str(), &two, 0) == 0 &&
           one.st_dev == two.st_dev && one.st_ino == two.st_ino;
}

/// The rest of an open file, or more than `maxBytes` of it when it is longer; nothing when a read fails, and errno
/// then says why.
std::optional<std::string> ReadRest(int file, std::uintmax_t maxBytes) {
    std::string content;
    std::array<char, 65536> block;
    while (content.size() <= maxBytes) {
        const ssize_t count = ::read(file, block.data(), block.size());
        if (count == 0)
            return content;
        if (count > 0)
            content.append(block.data(), static_cast<std::size_t>(count));
        else if (errno != EINTR)
            return std::nullopt;
    }
    return content;
}

/// A folder as the file system knows it, whatever it is called.
struct FolderId {
    dev_t Device;
    ino_t Inode;
    auto operator<=>(const FolderId&) const = default;
};

/// False when the folder was walked already, or is no folder.
bool MarkWalked(std::set<FolderId>& walked, const fs::path& folder) {
    struct stat status {};
    return ::stat(folder.c_str(), &status) == 0 && S_ISDIR(status.st_mode) &&
           walked.insert({status.st_dev, status.st_ino}).second;
}

/// Of two paths made canonical.
bool IsWithin(const fs::path& path, const fs::path& folder) {
    return std::mismatch(folder.begin(), folder.end(), path.begin(), path.end()).first == folder.end();
}

/// The data folder made canonical first, then what each of its own folders leads to: an installation or a build may
/// make it of links to folders elsewhere. Whatever cannot be followed is left out, and so is a link to a folder that
/// holds the data, which would make all of that folder data.
std::vector<fs::path> DataFolders(const fs::path& data, WalkBounds bounds) {
    std::error_code error;
    std::vector<fs::path> folders{fs::canonical(data, error)};
    if (error)
        folders.front() = fs::absolute(data);
    fs::directory_iterator entry(folders.front(), error);
    for (std::size_t count = 0; !error && entry != fs::directory_iterator() && count < bounds.MostEntries;
         entry.increment(error), ++count)
        if (std::error_code unusable; entry->is_directory(unusable))
            if (fs::path real = fs::canonical(entry->path(), unusable); !unusable && !IsWithin(folders.front(), real))
                folders.push_back(std::move(real));
    return folders;
}

} // namespace

std::optional<std::string> ReadFile(const fs::path& path) {
    try {
        return ReadRegularFile(path, std::numeric_limits<std::uintmax_t>::max());
    } catch (const UnreadableFile&) {
        return std::nullopt;
    }
}

UnreadableFile::UnreadableFile(const fs::path& path, std::string reason, fs::path unreachable)
    : std::runtime_error(fmt::format("{}: {}", path.string(), reason)), Path(path), Reason(std::move(reason)),
      Unreachable(std::move(unreachable)) {}

fs::path UnreachablePart(const fs::path& path) {
    std::error_code unknown;
    if (fs::exists(path, unknown) || unknown)
        return {};
    if (fs::is_symlink(path, unknown)) {
        try {
            // A link into a folder that is there leads to a file not made yet, which a write makes there.
            const fs::path target = fs::absolute(Destination(path));
            return fs::is_directory(target.parent_path(), unknown) ? fs::path() : target;
        } catch (const fs::filesystem_error&) {
            return fs::absolute(path);
        }
    }
    const fs::path folder = fs::absolute(path).parent_path();
    return fs::is_directory(folder, unknown) ? fs::path() : folder;
}

std::optional<std::string> ReadRegularFile(const fs::path& path, std::uintmax_t maxBytes) {
    return ReadRegularFileIn(AT_FDCWD, path, maxBytes);
}

std::optional<std::string> ReadRegularFileIn(int folder, const fs::path& path, std::uintmax_t maxBytes) {
    const std::optional<RegularFile> file = RegularFile::Open(path, maxBytes, folder);
    if (!file)
        return std::nullopt;
    return file->ReadAll();
}

std::optional<RegularFile> RegularFile::Open(const fs::path& path, std::uintmax_t maxBytes, int folder) {
    const auto fail = [&] { throw UnreadableFile(path, std::generic_category().message(errno)); };
    const auto check = [&](const struct stat& status) {
        if (!S_ISREG(status.st_mode))
            throw UnreadableFile(path, "not a regular file");
        if (static_cast<std::uintmax_t>(status.st_size) > maxBytes)
            throw UnreadableFile(path, fmt::format("larger than {} bytes", maxBytes));
    };
    // Looked at before it is opened, since opening a FIFO waits for a writer and opening a device may act on it.
    struct stat status {};
    if (::fstatat(folder, path.c_str(), &status, 0) != 0) {
        // A link into what is no folder is one into a folder that is not there.
        const int error = errno;
        std::error_code unknown;
        if (error != ENOENT && (error != ENOTDIR || !fs::is_symlink(path, unknown))) {
            errno = error;
            fail();
        }
        if (const fs::path unreachable = folder == AT_FDCWD ? UnreachablePart(path) : fs::path(); !unreachable.empty())
            throw UnreadableFile(path,
                                 fmt::format("{}: {}", unreachable.string(), std::generic_category().message(ENOENT)),
                                 unreachable);
        return std::nullopt;
    }
    check(status);
    const int descriptor = ::openat(folder, path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (descriptor < 0)
        fail();
    RegularFile file(path, descriptor, 0, maxBytes);
    // It may have been replaced in between.
    if (::fstat(descriptor, &status) != 0)
        fail();
    check(status);
    file.size_ = static_cast<std::uintmax_t>(status.st_size);
    return file;
}

RegularFile::RegularFile(RegularFile&& other) noexcept
    : path_(std::move(other.path_)), descriptor_(std::exchange(other.descriptor_, -1)), size_(other.size_),
      maxBytes_(other.maxBytes_) {}

RegularFile::~RegularFile() {
    if (descriptor_ >= 0)
        ::close(descriptor_);
}

std::string RegularFile::Read(std::uintmax_t offset, std::size_t count) const {
    std::string content(count, '\0');
    std::size_t done = 0;
    while (done < count) {
        const ssize_t read =
            ::pread(descriptor_, content.data() + done, count - done, static_cast<off_t>(offset + done));
        if (read == 0)
            break;
        if (read > 0)
            done += static_cast<std::size_t>(read);
        else if (errno != EINTR)
            throw UnreadableFile(path_, std::generic_category().message(errno));
    }
    content.resize(done);
    return content;
}

std::string RegularFile::ReadAll() const {
    if (::lseek(descriptor_, 0, SEEK_SET) < 0)
        throw UnreadableFile(path_, std::generic_category().message(errno));
    std::optional<std::string> content = ReadRest(descriptor_, maxBytes_);
    if (!content)
        throw UnreadableFile(path_, std::generic_category().message(errno));
    if (content->size() > maxBytes_)
        throw UnreadableFile(path_, fmt::format("larger than {} bytes", maxBytes_));
    return std::move(*content);
}

void AppendToFile(const fs::path& path, std::string_view text) {
    AppendToFileIn(AT_FDCWD, path, text);
}

void AppendToFileIn(int folder, const fs::path& path, std::string_view text) {
    const auto refuseAnythingElse = [&](const struct stat& status) {
        if (!S_ISREG(status.st_mode))
            throw UnreadableFile(path, "not a regular file");
    };
    // Looked at first, as a file to read is: opening a FIFO or a device to write may wait or act on it.
    struct stat status {};
    if (::fstatat(folder, path.c_str(), &status, 0) == 0)
        refuseAnythingElse(status);
    else if (errno != ENOENT)
        throw UnreadableFile(path, std::generic_category().message(errno));
    const int file =
        ::openat(folder, path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC | O_NONBLOCK | O_NOCTTY, 0644);
    if (file < 0)
        ThrowLastError(path);
    const ScopeExit close([&] { ::close(file); });
    if (::fstat(file, &status) != 0)
        ThrowLastError(path);
    refuseAnythingElse(status);
    WriteAll(file, text, path);
}

std::string WriteFileDurably(const fs::path& link, std::string_view content, const fs::path& backup) {
    const fs::path path = Destination(link);
    const fs::path folder = fs::absolute(path).parent_path();
    if (path == link)
        fs::create_directories(folder);
    const int open = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (open < 0)
        ThrowLastError(folder);
    const ScopeExit close([&] { ::close(open); });
    return WriteFileDurablyIn(open, path.filename(), content, backup);
}

std::string WriteFileDurablyIn(int folder, const fs::path& name, std::string_view content, const fs::path& backup) {
    const fs::path pending = PendingPath(name, folder);
    const ScopeExit tidy([&] { ::unlinkat(folder, pending.c_str(), 0); });
    WriteAndSync(pending, content, folder);
    std::string backupFailure;
    struct stat old {};
    if (!backup.empty() && ::fstatat(folder, name.c_str(), &old, 0) == 0) {
        try {
            if (const fs::path kept = Destination(backup); !IsSameFile(folder, name, AT_FDCWD, kept))
                BackUp(name, kept, folder);
        } catch (const std::system_error& error) {
            backupFailure = error.code().message();
        }
    }
    if (::renameat(folder, pending.c_str(), folder, name.c_str()) != 0)
        ThrowLastError(name);
    // Makes the rename durable. Some file systems cannot, and the content is safe by then anyway.
    ::fsync(folder);
    return backupFailure;
}

fs::path SetAsideAsDamaged(const fs::path& link) {
    const fs::path path = Destination(link);
    fs::path aside;
    for (int n = 1; aside.empty() || fs::exists(fs::symlink_status(aside)); ++n)
        aside = fmt::format("{}.damaged-{}", path.string(), n);
    fs::rename(path, aside);
    return aside;
}

std::vector<std::string> ListFiles(const fs::path& folder, std::string_view extension, const fs::path& data,
                                   WalkBounds bounds) {
    std::error_code error;
    const fs::path first = fs::canonical(folder, error);
    if (error == std::errc::no_such_file_or_directory)
        return {};
    if (error)
        throw UnreadableFile(folder, error.message());
    if (!fs::is_directory(first, error))
        throw UnreadableFile(folder, "not a folder");
    const std::vector<fs::path> inside = DataFolders(data.empty() ? first : data, bounds);
    // Whatever holds the walk or the data would lead the walk back into them, or over the whole disk.
    std::set<FolderId> walked;
    for (fs::path above = first.parent_path(); above != above.parent_path(); above = above.parent_path())
        MarkWalked(walked, above);
    if (!IsWithin(inside.front(), first))
        for (fs::path above = inside.front(); above != above.parent_path(); above = above.parent_path())
            MarkWalked(walked, above);
    MarkWalked(walked, "/");

    struct Pending {
        /// Where it is read.
        fs::path Real;
        /// As the names below it begin.
        fs::path Name;
        int Depth;
    };
    std::vector<Pending> folders{{first, {}, 0}};
    std::deque<Pending> links;
    std::vector<std::string> names;
    std::size_t entries = 0;
    while (!folders.empty() || !links.empty()) {
        Pending next;
        if (!folders.empty()) {
            next = std::move(folders.back());
            folders.pop_back();
        } else {
            next = std::move(links.front());
            links.pop_front();
            next.Real = fs::canonical(next.Real, error);
            const bool isData =
                std::ranges::any_of(inside, [&](const fs::path& in) { return IsWithin(next.Real, in); });
            if (error || !fs::is_directory(next.Real, error) || !isData)
                continue;
        }
        if (!MarkWalked(walked, next.Real))
            continue;
        const fs::path named = next.Name.empty() ? folder : folder / next.Name;
        if (next.Depth > bounds.MostDepth)
            throw UnreadableFile(named, fmt::format("lies more than {} folders deep", bounds.MostDepth));
        fs::directory_iterator entry(next.Real, error);
        for (; !error && entry != fs::directory_iterator(); entry.increment(error)) {
            if (++entries > bounds.MostEntries)
                throw UnreadableFile(folder, fmt::format("holds more than {} entries", bounds.MostEntries));
            fs::path name = next.Name / entry->path().filename();
            std::error_code unknown;
            const fs::file_type type = entry->symlink_status(unknown).type();
            if (type == fs::file_type::directory)
                folders.push_back({entry->path(), name, next.Depth + 1});
            else if (type == fs::file_type::symlink)
                links.push_back({entry->path(), name, next.Depth + 1});
            if (name.extension() == extension)
                names.push_back(name.replace_extension().generic_string());
        }
        if (error)
            throw UnreadableFile(named, error.message());
    }
    std::sort(names.begin(), names.end());
    return names;
}

fs::path ProgramFolder() {
    return fs::read_symlink("/proc/self/exe").parent_path();
}

TemporaryFolder::TemporaryFolder() {
    std::string pattern = (fs::temp_directory_path() / "zephyrant-XXXXXX").string();
    if (!::mkdtemp(pattern.data()))
        ThrowLastError(pattern);
    path_ = pattern;
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    fs::remove_all(path_, ignored);
}

} // namespace zephyrant
