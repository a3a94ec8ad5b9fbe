/*
 * Builds a small tree of folders and links for each case and compares the file list, or the reason
 * for refusal, with what is expected. Both outcomes come back as a list of strings, so one table
 * serves them all. Cases about permissions run the walk in a child process, because root may read
 * any folder. The bounds are counted out exactly, so that one tree just fits and the next is just
 * too large.
 */
#include "platform/base/Files.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <fstream>
#include <functional>

namespace zephyrant {
namespace {

namespace fs = std::filesystem;

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;

/// Bounds small enough for a tree made in a test to reach.
constexpr WalkBounds Small{.MostDepth = 6, .MostEntries = 40};

void Touch(const fs::path& file) {
    fs::create_directories(file.parent_path());
    std::ofstream{file};
}

/// What the walk over "data/scenes" gives, or why it is refused: "UnreadableFile <path relative to the data>: <why>".
std::vector<std::string> Walk(const fs::path& data) {
    try {
        return ListFiles(data / "scenes", ".xml", data, Small);
    } catch (const UnreadableFile& error) {
        return {
            fmt::format("UnreadableFile {}: {}", error.Path.lexically_relative(data).generic_string(), error.Reason)};
    }
}

/// The walk as a user without the rights of root, who cannot read a folder whose permissions forbid it.
std::vector<std::string> WalkAsSomeoneElse(const fs::path& data) {
    int pipe[2];
    if (::pipe(pipe) != 0)
        return {"no pipe"};
    // Permissions do not bind root, and a process that gives up root cannot take it back, so only
    // a child does so. It gives up the group first, as it could not after the user, and leaves by
    // _exit, which skips the exit handlers copied from the test program. If the change fails it
    // writes nothing, and the case fails on an empty list.
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(pipe[0]);
        // "nobody"
        if (::getuid() != 0 || (::setgid(65534) == 0 && ::setuid(65534) == 0))
            for (const std::string& line : Walk(data))
                if (::write(pipe[1], (line + "\n").data(), line.size() + 1) < 0)
                    break;
        ::_exit(0);
    }
    ::close(pipe[1]);
    std::string said;
    std::array<char, 4096> block;
    // The read returns 0 only when no writing end is open, which is why the parent closed its own.
    // Reading comes before waitpid because a child facing a full pipe would wait for ever.
    for (ssize_t count; (count = ::read(pipe[0], block.data(), block.size())) > 0;)
        said.append(block.data(), static_cast<std::size_t>(count));
    ::close(pipe[0]);
    ::waitpid(child, nullptr, 0);
    std::vector<std::string> lines;
    // Each line was written with its line break, so nothing is left over after the last one.
    for (std::size_t start = 0, end; (end = said.find('\n', start)) != std::string::npos; start = end + 1)
        lines.push_back(said.substr(start, end - start));
    return lines;
}

// Two links to the folder itself made the walk endless, taking a gigabyte within a minute; a link to the root of the
// disk was refused with no folder named, and one to /usr walked it all.
TEST(FolderWalk, WalksEachRealFolderOnceWithinTheDataAndNamesWhatItCannotWalk) {
    // Make gets a data folder that already holds scenes/A.xml and text/Texts.xml. The second is
    // there to show up if a walk strays out of scenes.
    struct Case {
        const char* Tree;
        std::function<void(const fs::path& data)> Make;
        std::vector<std::string> Walked;
        bool AsSomeoneElse = false;
    };
    // A relative target counts from the folder that holds the link: "../mods/more" at scenes/more
    // means mods/more in the data.
    const auto link = [](const fs::path& to, const fs::path& at) { fs::create_directory_symlink(to, at); };
    const auto nest = [](const fs::path& data, int depth) {
        fs::path folder = data / "scenes";
        for (int level = 0; level < depth; ++level)
            folder /= "a";
        Touch(folder / "Deep.xml");
    };
    const Case cases[] = {
        {"two links to itself",
         [&](const fs::path& data) {
             link(".", data / "scenes/self");
             link(data / "scenes", data / "scenes/again");
         },
         {"A"}},
        {"a link to its parent, the data folder", [&](const fs::path& data) { link("..", data / "scenes/up"); }, {"A"}},
        {"a link to the folder above the data",
         [&](const fs::path& data) { link("../..", data / "scenes/up"); },
         {"A"}},
        {"a cycle of two",
         [&](const fs::path& data) {
             // Each folder is listed by its real path: Y comes as y/Y, not as x/toY/Y, although x
             // sorts before y.
             Touch(data / "scenes/x/X.xml");
             Touch(data / "scenes/y/Y.xml");
             link("../y", data / "scenes/x/toY");
             link("../x", data / "scenes/y/toX");
         },
         {"A", "x/X", "y/Y"}},
        {"a link met before the folder that it leads to",
         [&](const fs::path& data) {
             Touch(data / "scenes/z/deeper/Z.xml");
             link("z/deeper", data / "scenes/a");
         },
         {"A", "z/deeper/Z"}},
        {"a link to /", [&](const fs::path& data) { link("/", data / "scenes/root"); }, {"A"}},
        {"a link to /usr", [&](const fs::path& data) { link("/usr", data / "scenes/usr"); }, {"A"}},
        {"a link to /proc", [&](const fs::path& data) { link("/proc", data / "scenes/proc"); }, {"A"}},
        {"links at the top of the data to / and to the folder above it, which hold the data",
         [&](const fs::path& data) {
             // These two links belong to the data folder itself, but lead to folders that contain
             // it. They must not make everything below / count as data, so neither /usr nor E may
             // be walked.
             link("/", data / "root");
             link("..", data / "up");
             link("/usr", data / "scenes/usr");
             link("../../elsewhere", data / "scenes/out");
             Touch(data.parent_path() / "elsewhere/E.xml");
         },
         {"A"}},
        {"a link to a folder out of the data",
         [&](const fs::path& data) {
             Touch(data.parent_path() / "elsewhere/E.xml");
             link("../../elsewhere", data / "scenes/out");
         },
         {"A"}},
        {"a link to another folder of the data",
         [&](const fs::path& data) {
             // This folder has no path of its own under scenes, so its file is listed by the path
             // of the link.
             Touch(data / "mods/more/M.xml");
             link("../mods/more", data / "scenes/more");
         },
         {"A", "more/M"}},
        {"a data folder that is a link, and a link within it to one of its own",
         [&](const fs::path& data) {
             // The real scenes and mods both lie in shipped, outside the data folder. They count
             // as data because links at its top lead to them, so the inner link to mods is
             // followed.
             Touch(data.parent_path() / "shipped/scenes/S.xml");
             Touch(data.parent_path() / "shipped/mods/M.xml");
             fs::remove_all(data / "scenes");
             link("../shipped/scenes", data / "scenes");
             link("../mods", data.parent_path() / "shipped/scenes/mods");
             link("../shipped/mods", data / "mods");
         },
         {"S", "mods/M"}},
        {"links to files, wherever they lead, and entries of that name that are no files",
         [&](const fs::path& data) {
             Touch(data.parent_path() / "elsewhere/E.xml");
             // Only the name counts here: a link out of the data, a dangling one and even a folder
             // are listed if they end in .xml.
             fs::create_symlink("../../elsewhere/E.xml", data / "scenes/Linked.xml");
             fs::create_symlink("Nowhere.xml", data / "scenes/Dangling.xml");
             fs::create_directory(data / "scenes/Folder.xml");
         },
         {"A", "Dangling", "Folder", "Linked"}},
        {"folders as deep as the bounds allow",
         [&](const fs::path& data) { nest(data, Small.MostDepth); },
         {"A", "a/a/a/a/a/a/Deep"}},
        {"folders deeper",
         [&](const fs::path& data) { nest(data, Small.MostDepth + 1); },
         {"UnreadableFile scenes/a/a/a/a/a/a/a: lies more than 6 folders deep"}},
        {"links nested deeper",
         [&](const fs::path& data) {
             // Makes a chain in which each folder links to the next, from mods/0 to mods/7.
             // Entered through scenes/next, mods/6 is the seventh folder down, one more than
             // allowed, though no real folder lies that deep.
             for (int level = 0; level <= Small.MostDepth; ++level) {
                 fs::create_directories(data / fmt::format("mods/{}", level));
                 link(fmt::format("../{}", level + 1), data / fmt::format("mods/{}/next", level));
             }
             fs::create_directories(data / fmt::format("mods/{}", Small.MostDepth + 1));
             link("../mods/0", data / "scenes/next");
         },
         {"UnreadableFile scenes/next/next/next/next/next/next/next: lies more than 6 folders deep"}},
        {"as many entries as the bounds allow",
         [&](const fs::path& data) {
             // A.xml, the folder sub and the 38 files numbered 2 to 39 make exactly 40 entries.
             // The files count although they lack the extension; starting from 1 in the next case
             // makes 41.
             for (std::size_t entry = 2; entry < Small.MostEntries; ++entry)
                 Touch(data / fmt::format("scenes/sub/{}", entry));
         },
         {"A"}},
        {"more entries",
         [&](const fs::path& data) {
             for (std::size_t entry = 1; entry < Small.MostEntries; ++entry)
                 Touch(data / fmt::format("scenes/sub/{}", entry));
         },
         {"UnreadableFile scenes: holds more than 40 entries"}},
        {"more entries through links",
         [&](const fs::path& data) {
             for (std::size_t entry = 0; entry < Small.MostEntries; ++entry)
                 Touch(data / fmt::format("mods/{}", entry));
             link("../mods", data / "scenes/mods");
         },
         {"UnreadableFile scenes: holds more than 40 entries"}},
        {"a folder that cannot be read",
         [&](const fs::path& data) {
             Touch(data / "scenes/locked/L.xml");
             fs::permissions(data / "scenes/locked", fs::perms::none);
         },
         {"UnreadableFile scenes/locked: Permission denied"},
         true},
        {"a data folder that cannot be read",
         [&](const fs::path& data) { fs::permissions(data / "scenes", fs::perms::owner_write); },
         {"UnreadableFile scenes: Permission denied"},
         true},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.Tree);
        const TemporaryFolder folder;
        // The child that runs as another user has to get through this folder to reach the data.
        fs::permissions(folder.Path(), fs::perms::all);
        const fs::path data = folder.Path() / "data";
        Touch(data / "scenes/A.xml");
        Touch(data / "text/Texts.xml");
        test.Make(data);
        EXPECT_THAT(test.AsSomeoneElse ? WalkAsSomeoneElse(data) : Walk(data), ElementsAreArray(test.Walked));
        // Opens the folders again so that the temporary folder can be removed, scenes first
        // because locked lies inside it. The error code takes the place of an exception in the
        // many cases that have no such folder.
        std::error_code unlocked;
        fs::permissions(data / "scenes", fs::perms::owner_all, unlocked);
        fs::permissions(data / "scenes/locked", fs::perms::owner_all, unlocked);
    }
}

TEST(FolderWalk, AFolderThatIsNotThereHasNoFilesAndOneThatIsNoFolderCannotBeWalked) {
    const TemporaryFolder folder;
    EXPECT_THAT(ListFiles(folder.Path() / "missing", ".xml"), IsEmpty());
    Touch(folder.Path() / "file");
    EXPECT_THROW(ListFiles(folder.Path() / "file", ".xml"), UnreadableFile);
    // A link that leads nowhere counts as a missing folder, not as one that cannot be read.
    fs::create_symlink("nowhere", folder.Path() / "dangling");
    EXPECT_THAT(ListFiles(folder.Path() / "dangling", ".xml"), IsEmpty());
    // B is made before A to show that the list comes sorted.
    Touch(folder.Path() / "found/B.txt");
    Touch(folder.Path() / "found/A.txt");
    EXPECT_THAT(ListFiles(folder.Path() / "found", ".txt"), ElementsAre("A", "B"));
}

} // namespace
} // namespace zephyrant
