/*
 * Creates, with POSIX calls and std::filesystem, the things that stand at a path where a readable
 * file is expected, and names them for messages.
 */
#include "support/Impostors.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <system_error>

namespace zephyrant {

std::string Describe(Impostor impostor) {
    switch (impostor) {
    case Impostor::Pipe:
        return "a pipe";
    case Impostor::Folder:
        return "a folder";
    case Impostor::LinkLoop:
        return "a link to itself";
    case Impostor::HugeSparseFile:
        return "a huge sparse file";
    }
    // Reached only by a value that is none of the enumerators.
    return "?";
}

void PutInPlace(const std::filesystem::path& path, Impostor impostor) {
    // The cast comes before the shift, so that the sum is done in the type that ftruncate takes.
    constexpr off_t HugeBytes = off_t{1} << 30;
    const auto check = [&](int result) {
        if (result != 0)
            throw std::system_error(errno, std::generic_category(), path.string());
    };
    switch (impostor) {
    case Impostor::Pipe:
        check(::mkfifo(path.c_str(), 0644));
        break;
    case Impostor::Folder:
        std::filesystem::create_directory(path);
        break;
    case Impostor::LinkLoop:
        // A relative target is resolved from the folder of the link, so the bare file name leads
        // back to the link.
        std::filesystem::create_symlink(path.filename(), path);
        break;
    case Impostor::HugeSparseFile: {
        const int file = ::creat(path.c_str(), 0644);
        if (file < 0)
            check(-1);
        const int result = ::ftruncate(file, HugeBytes);
        ::close(file);
        check(result);
        break;
    }
    }
}

} // namespace zephyrant
