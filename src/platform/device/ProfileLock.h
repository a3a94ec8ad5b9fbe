#pragma once

#include <sys/types.h>

#include <string>
#include <string_view>

namespace zephyrant {

/// At most one running game writes the profile folder: the one that holds this lock, `Service<ProfileLock>()`. The
/// folder itself is locked rather than a file in it, so that nothing lying in the folder (a link, a folder, a file of
/// another user or that no one may open) can leave a game unlocked; and so is the folder where the save really lives,
/// through its links, when that is another one, so that two profiles that reach one save have one writer. A game that
/// does not hold it writes nothing there, and tries again at its next write.
///
/// What the profile's path names can change while the game runs (the folder removed, renamed, replaced by a copy, or a
/// link turned to another folder): every Hold checks that the folders locked are the ones that the paths name now, and
/// where they are not, lets go of the old and locks the new ones. Files are written relative to the locked folders'
/// descriptors (Folder, SaveFolder), so a write lands in a folder that this run holds even if the path is turned
/// between the check and the write.
class ProfileLock {
public:
    /// Tries to take the lock.
    ProfileLock();
    ~ProfileLock();
    ProfileLock(const ProfileLock&) = delete;
    ProfileLock& operator=(const ProfileLock&) = delete;

    /// Whether this run holds the lock of the folder that the profile's path names now, and of the folder where the
    /// save lives now; takes what it does not hold yet.
    bool Hold();
    /// As at the last Hold.
    bool IsHeld() const { return isHeld_; }
    /// Whether the last try found another running game holding it.
    bool IsHeldElsewhere() const { return !isHeld_ && failure_.empty(); }
    /// Why the last try could not take it, other than another game ("No locks available"); empty when it could.
    const std::string& Failure() const { return failure_; }

    /// While held: the profile folder, open, for the files that the holder writes in it.
    int Folder() const { return profile_.Descriptor; }
    /// While held: the folder where the save lives, open; -1 while that is out of reach (a folder that is not there
    /// at the end of its links).
    int SaveFolder() const { return saveIsInProfile_ ? profile_.Descriptor : save_.Descriptor; }
    /// The save's name in SaveFolder: the last name of its chain of links.
    const std::string& SaveName() const { return saveName_; }

    /// The save in the profile folder, whose folder is locked too.
    static constexpr std::string_view SaveFile = "preferences.json";
    /// Stands in for flock(2), so that a test can refuse locks as some file systems do.
    static int (*LockFolder)(int folder, int operation);

private:
    /// A folder open as a descriptor, and whether this run has locked it.
    struct Held {
        int Descriptor = -1;
        bool IsLocked = false;
        dev_t Device = 0;
        ino_t Node = 0;
    };
    /// Whether the folder that the path names now is the one held, locked; a held one that it does not name any
    /// longer is let go.
    bool Take(Held& held, const std::string& path);
    static void LetGo(Held& held);

    Held profile_;
    Held save_;
    bool saveIsInProfile_ = true;
    std::string saveName_ = std::string(SaveFile);
    bool isHeld_ = false;
    std::string failure_;
    /// What the log was last told, so that a try that fails as the last one did is not told again.
    std::string told_;
};

} // namespace zephyrant
