#pragma once

#include "kits/mvvm/KernelService.h"
#include "platform/base/Event.h"

namespace zephyrant {

/// Keeps the player's progress and the master volume in the preferences.
class SettingsService : public KernelService {
public:
    /// Writes nothing until the tutorial is completed, nor over a saved game that this run's records did not come
    /// from (by LoadGame or ClearGame).
    static void SaveGame();
    /// Reads the saved progress into the living records, unless this run's own is newer. False when it is damaged:
    /// nothing has changed then, and the game must not go on, or its next save would overwrite what is stored.
    [[nodiscard]] static bool LoadGame();
    /// For a run that starts in a scene of play rather than at the menu: continues the saved game if there is one.
    static void ContinueInFirstScene();
    /// Starts a new game: the records as on a fresh install, and the stored progress deleted.
    static void ClearGame();
    static bool HasSavedGame();
    /// Whether Continue can give a game: this run's own, or a saved one that can be read.
    static bool CanContinue();
    /// Whether the saved game is the backup, since the newest save could not be read. Until the next save.
    static bool IsOlderSave();
    /// At start-up: when the newest file cannot give a game (it is missing, or its progress cannot be read) and the
    /// backup can, sets the newest aside and takes the backup's progress in its place, keeping the newest settings.
    static void TakeUpOlderSaveIfNeeded();

    /// Raised when another game saved newer progress while this run could not save: that progress is kept, and this
    /// run's is not saved, neither then nor at any later save, which raises it again, until Continue takes up that
    /// newer progress (or New game starts afresh), and the run saves from there.
    static Event<>& NewerProgressKept();
    /// Whether this run's progress gave way so, and is not saved.
    static bool HasGivenWay();

    /// 0 to 1.
    static float Volume();
    static void SetVolume(float volume);

    void Setup() override;
    void KernelLoaded() override;
    void OnQuit() override;
};

} // namespace zephyrant
