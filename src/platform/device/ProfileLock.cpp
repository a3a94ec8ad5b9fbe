#include "platform/device/ProfileLock.h"

#include "platform/base/Application.h"

#include <fcntl.h>
#include <sys/file.h>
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
    // Closing, never unlocking: a process forked from this one shares the lock, and unlocking would end it for both.
    if (folder_ >= 0)
        ::close(folder_);
}

bool ProfileLock::Hold() {
    if (isHeld_)
        return true;
    if (folder_ < 0) {
        std::error_code noFolder;
        std::filesystem::create_directories(ProfilePath(""), noFolder);
        folder_ = ::open(ProfilePath("").c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    }
    if (folder_ >= 0 && LockFolder(folder_, LOCK_EX | LOCK_NB) == 0) {
        isHeld_ = true;
        failure_.clear();
        if (!told_.empty())
            Log::Info("The profile is this game's now, and it saves");
        return true;
    }
    const int error = errno;
    failure_ = folder_ >= 0 && error == EWOULDBLOCK ? "" : std::generic_category().message(error);
    const std::string told = failure_.empty() ? "another running game holds it" : failure_;
    if (std::exchange(told_, told) != told)
        Log::Warning("The profile cannot be locked ({}), so this game saves nothing until it can", told);
    return false;
}

} // namespace zephyrant
