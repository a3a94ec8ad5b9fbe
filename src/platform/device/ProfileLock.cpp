#include "platform/device/ProfileLock.h"

#include "platform/base/Application.h"
#include "platform/base/Files.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <system_error>

namespace zephyrant {

int (*ProfileLock::LockFolder)(int folder, int operation) = ::flock;

ProfileLock::ProfileLock() {
    Hold();
}

ProfileLock::~ProfileLock() {
    LetGo(profile_);
    LetGo(save_);
}

void ProfileLock::LetGo(Held& held) {
    // Closing, never unlocking: a process forked from this one shares the lock, and unlocking would end it for both.
    if (held.Descriptor >= 0)
        ::close(held.Descriptor);
    held = {};
}

bool ProfileLock::Take(Held& held, const std::string& path) {
    // A folder put in the path's place between the lock and the look after it is taken in its turn.
    constexpr int MostTries = 3;
    for (int tries = 0; tries < MostTries; ++tries) {
        struct stat now {};
        const bool isFound = ::stat(path.c_str(), &now) == 0;
        if (!isFound || !S_ISDIR(now.st_mode)) {
            failure_ = isFound ? "not a folder" : std::generic_category().message(errno);
            LetGo(held);
            return false;
        }
        const bool isSame = held.Descriptor >= 0 && held.Device == now.st_dev && held.Node == now.st_ino;
        if (isSame && held.IsLocked)
            return true;
        if (!isSame) {
            if (held.IsLocked)
                Log::Warning("{} is not the folder that this game locked any longer, so the one there now is locked",
                             path);
            LetGo(held);
            held.Descriptor = ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
            struct stat opened {};
            if (held.Descriptor < 0 || ::fstat(held.Descriptor, &opened) != 0) {
                failure_ = std::generic_category().message(errno);
                LetGo(held);
                return false;
            }
            held.Device = opened.st_dev;
            held.Node = opened.st_ino;
        }
        if (LockFolder(held.Descriptor, LOCK_EX | LOCK_NB) != 0) {
            failure_ = errno == EWOULDBLOCK ? "" : std::generic_category().message(errno);
            return false;
        }
        held.IsLocked = true;
    }
    failure_ = "the folder keeps being replaced";
    return false;
}

bool ProfileLock::Hold() {
    failure_.clear();
    const std::filesystem::path profile = ProfilePath("");
    std::error_code noFolder;
    std::filesystem::create_directories(profile, noFolder);
    bool holds = Take(profile_, profile.string());
    if (holds) {
        // Where the save lives now, through its links.
        std::filesystem::path save = profile / SaveFile;
        try {
            save = Destination(save);
        } catch (const std::filesystem::filesystem_error&) {
            // Never reached: it cannot be read or written either.
        }
        saveName_ = save.filename().string();
        const std::string folder = save.parent_path().string();
        struct stat status {};
        const bool isThere = ::stat(folder.c_str(), &status) == 0 && S_ISDIR(status.st_mode);
        saveIsInProfile_ = isThere && status.st_dev == profile_.Device && status.st_ino == profile_.Node;
        if (saveIsInProfile_ || !isThere)
            // Out of reach, the save cannot be written, and says so; the profile is held all the same.
            LetGo(save_);
        else
            holds = Take(save_, folder);
        // A game that cannot write its save holds nothing, lest it keep another game from a profile it does not use.
        if (!holds)
            LetGo(profile_);
    }
    isHeld_ = holds;
    const std::string told = holds ? "" : failure_.empty() ? "another running game holds it" : failure_;
    if (std::exchange(told_, told) != told) {
        if (holds)
            Log::Info("The profile is this game's now, and it saves");
        else
            Log::Warning("The profile cannot be locked ({}), so this game saves nothing until it can", told);
    }
    return holds;
}

} // namespace zephyrant
