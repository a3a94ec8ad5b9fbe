#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace zephyrant {

/// The whole of a regular file, or nothing when it cannot be read or is anything else: a FIFO is never waited on.
std::optional<std::string> ReadFile(const std::filesystem::path& path);

/// A file that is there but cannot be read, or that is not what it should be, or that cannot be reached.
class UnreadableFile : public std::runtime_error {
public:
    UnreadableFile(const std::filesystem::path& path, std::string reason, std::filesystem::path unreachable = {});
    /// What cannot be read, as it was named.
    std::filesystem::path Path;
    /// Why, without the path: "Permission denied", "not a regular file".
    std::string Reason;
    /// For a file that cannot be reached, what is not there (see UnreachablePart); otherwise empty.
    std::filesystem::path Unreachable;
};

/// What keeps a file that is not there from being reached: the end of its chain of links, when it is a link into a
/// folder that is not there (or is no folder), or the folder that would hold it, when that is not there (a disk or a
/// shared folder that is away). Empty when the file is there, or when it is missing alone: in a folder that is there,
/// also at the end of a link, where a write makes it.
std::filesystem::path UnreachablePart(const std::filesystem::path& path);

/// The whole of a regular file of at most `maxBytes`, or nothing when there is no file at that path. Throws
/// UnreadableFile when it cannot be opened or read, or reached, and for anything else at that path, or a larger file: a
/// FIFO or a device is never read. A link that leads nowhere is a file that cannot be reached, not a missing one: it
/// may lead to a disk that is not there yet.
std::optional<std::string> ReadRegularFile(const std::filesystem::path& path, std::uintmax_t maxBytes);
/// As ReadRegularFile, with the path taken from a folder open as a descriptor, whatever path names that folder now.
std::optional<std::string> ReadRegularFileIn(int folder, const std::filesystem::path& path, std::uintmax_t maxBytes);

/// Where a file is written: the end of its chain of links, so that a linked file stays linked. A link that leads
/// nowhere yet is followed too. Throws std::filesystem::filesystem_error for a chain of too many links.
std::filesystem::path Destination(std::filesystem::path path);

/// A regular file of at most a given size, open for reading in parts, as ReadRegularFile reads it whole.
class RegularFile {
public:
    /// Nothing when there is no file at that path; throws UnreadableFile as ReadRegularFile does.
    /// A relative path is taken from `folder`, a descriptor, when it is given.
    static std::optional<RegularFile> Open(const std::filesystem::path& path, std::uintmax_t maxBytes,
                                           int folder = CurrentFolder);
    /// Stands for the working folder where a descriptor of a folder is asked for (AT_FDCWD).
    static constexpr int CurrentFolder = -100;
    RegularFile(RegularFile&& other) noexcept;
    RegularFile& operator=(RegularFile&&) = delete;
    ~RegularFile();

    /// In bytes, when it was opened.
    std::uintmax_t Size() const { return size_; }
    /// At most `count` bytes from `offset`, fewer where the file ends. Throws UnreadableFile.
    std::string Read(std::uintmax_t offset, std::size_t count) const;
    /// All of it. Throws UnreadableFile, also when it has grown beyond the size it was opened with.
    std::string ReadAll() const;

private:
    RegularFile(std::filesystem::path path, int descriptor, std::uintmax_t size, std::uintmax_t maxBytes)
        : path_(std::move(path)), descriptor_(descriptor), size_(size), maxBytes_(maxBytes) {}

    std::filesystem::path path_;
    int descriptor_;
    std::uintmax_t size_;
    std::uintmax_t maxBytes_;
};

/// Adds the text at the end of a regular file, making it if it is not there, without waiting on what lies at the path.
/// Throws UnreadableFile for anything else there, and std::system_error when it cannot be written.
void AppendToFile(const std::filesystem::path& path, std::string_view text);
/// As AppendToFile, with the path taken from a folder open as a descriptor.
void AppendToFileIn(int folder, const std::filesystem::path& path, std::string_view text);

/// Replaces a file so that a crash or a power cut at any moment leaves either the old content or the new, making its
/// folder if need be. A link is followed, and the file that it leads to replaced; its folder is never made, for a
/// folder that is not there is a disk or a share that is away. With a `backup` path, the old file is
/// kept there; when it cannot be, the file is replaced all the same, the backup left as it was, and the reason
/// returned ("No such file or directory"). A backup that leads to the file itself is left alone. Throws
/// std::system_error or std::filesystem::filesystem_error, and then the old file is untouched.
std::string WriteFileDurably(const std::filesystem::path& path, std::string_view content,
                             const std::filesystem::path& backup = {});
/// As WriteFileDurably, for the file of that name in a folder open as a descriptor: it is made and replaced in that
/// folder, whatever path names it by then, and a link at that name is replaced rather than followed. The backup is a
/// path.
std::string WriteFileDurablyIn(int folder, const std::filesystem::path& name, std::string_view content,
                               const std::filesystem::path& backup = {});

/// Renames a file to the first free "<name>.damaged-N" beside it, and gives that path. A link is followed, and the file
/// that it leads to renamed, so that the link stays and a new file written to it lands where the old one was. Throws
/// std::filesystem::filesystem_error.
std::filesystem::path SetAsideAsDamaged(const std::filesystem::path& path);

/// How far a walk over a folder goes before it is refused.
struct WalkBounds {
    /// Folders below the first, at most.
    int MostDepth = 64;
    /// Entries of every folder walked together (files, folders, links and anything else), at most.
    std::size_t MostEntries = 100'000;
};

/// The entries named with that extension (".xml") anywhere below a folder, sorted, as relative paths without the
/// extension: whatever each is, so that its reader says why one that is no file cannot be read. The folder itself may
/// be a link. Each real folder is walked once, and a link to a folder is followed only when it leads within the data
/// (the `data` folder, the folder itself when there is none, or a folder that one of the data folder's own entries
/// leads to, as an installation may link them) to a folder that the walk has not been in and that holds neither the
/// walk nor the data: a link out, to the folder itself or to one above it is not walked. Folders are walked before the
/// links among them, so that a file is named by its own path where it has one. Nothing when the folder is not there.
/// Throws UnreadableFile naming a folder that cannot be read or lies deeper than the bounds allow, or naming the
/// folder itself when the walk meets more entries than they allow.
std::vector<std::string> ListFiles(const std::filesystem::path& folder, std::string_view extension,
                                   const std::filesystem::path& data = {}, WalkBounds bounds = {});

/// The folder that holds the running program.
std::filesystem::path ProgramFolder();

/// A new, empty folder that is removed with all it holds when this is destroyed.
class TemporaryFolder {
public:
    TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    const std::filesystem::path& Path() const { return path_; }

private:
    std::filesystem::path path_;
};

} // namespace zephyrant
