#pragma once

#include <string>

namespace zephyrant {

/// At most one running game writes the profile folder: the one that holds this lock, `Service<ProfileLock>()`. The
/// folder itself is locked rather than a file in it, so that nothing lying in the folder (a link, a folder, a file of
/// another user or that no one may open) can leave a game unlocked. A game that does not hold it writes nothing there,
/// and tries again at its next write; once held, it is held until the game ends.
class ProfileLock {
public:
    /// Tries to take the lock.
    ProfileLock();
    ~ProfileLock();
    ProfileLock(const ProfileLock&) = delete;
    ProfileLock& operator=(const ProfileLock&) = delete;

    /// Takes the lock unless this run holds it already; whether it holds it now.
    bool Hold();
    bool IsHeld() const { return isHeld_; }
    /// Whether the last try found another running game holding it.
    bool IsHeldElsewhere() const { return !isHeld_ && failure_.empty(); }
    /// Why the last try could not take it, other than another game ("No locks available"); empty when it could.
    const std::string& Failure() const { return failure_; }

    /// Stands in for flock(2), so that a test can refuse locks as some file systems do.
    static int (*LockFolder)(int folder, int operation);

private:
    /// The open profile folder, -1 for none.
    int folder_ = -1;
    bool isHeld_ = false;
    std::string failure_;
    /// What the log was last told, so that a try that fails as the last one did is not told again.
    std::string told_;
};

} // namespace zephyrant
