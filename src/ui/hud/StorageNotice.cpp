#include "ui/hud/StorageNotice.h"

#include "core/model/ScriptLocalization.h"
#include "core/model/SettingsService.h"
#include "platform/base/Strings.h"
#include "platform/device/Preferences.h"
#include "platform/input/Input.h"
#include "platform/scene/TypeBuilder.h"
#include "platform/ui/Text.h"

namespace zephyrant {

ZEPHYRANT_COMPONENT(StorageNotice);

void StorageNotice::OnStart() {
    Preferences& preferences = Service<Preferences>();
    // A file that cannot be read is the reason for every failed flush after it, not a full disk.
    const auto failure = [&preferences] {
        using enum Preferences::FlushFailure;
        if (preferences.IsInUseElsewhere())
            return ScriptLocalization::Get("GUI/ProfileInUse");
        if (!preferences.Unreachable().empty())
            return FillPlaceholders(ScriptLocalization::Get("GUI/UnreachableProfile"),
                                    {preferences.Unreachable().string()});
        if (!preferences.ReadFailure().empty())
            return FillPlaceholders(ScriptLocalization::Get("GUI/UnreadableProfile"), {preferences.ReadFailure()});
        if (!preferences.LockFailure().empty())
            return FillPlaceholders(ScriptLocalization::Get("GUI/UnlockableProfile"), {preferences.LockFailure()});
        switch (preferences.LastFlushFailure()) {
        case TooLarge:
            return ScriptLocalization::Get("GUI/SaveTooLarge");
        case Unreachable:
            return FillPlaceholders(ScriptLocalization::Get("GUI/SaveUnreachable"),
                                    {preferences.UnreachableNow().string()});
        default:
            return ScriptLocalization::Get("GUI/SaveFailed");
        }
    };
    // What was found at the start may be read long after it, once the menu is up and the player looks.
    if (preferences.WasDamaged())
        Tell(ScriptLocalization::Get("GUI/DamagedProfile"), Until::PlayerActs);
    if (!preferences.ReadFailure().empty() || preferences.IsInUseElsewhere() || !preferences.LockFailure().empty())
        Tell(failure(), Until::PlayerActs);
    Keep(preferences.FlushFailed.Subscribe([this, failure] { Tell(failure(), Until::AWhileHasPassed); }));
    Keep(SettingsService::NewerProgressKept().Subscribe(
        [this] { Tell(ScriptLocalization::Get("GUI/NewerProgressKept"), Until::AWhileHasPassed); }));
    Keep(preferences.BackupUnreadable.Subscribe([this](const std::string& reason) {
        Tell(FillPlaceholders(ScriptLocalization::Get("GUI/UnreadableBackup"), {reason}), Until::AWhileHasPassed);
    }));
    Keep(preferences.BackupUnwritable.Subscribe([this](const std::string& reason) {
        Tell(FillPlaceholders(ScriptLocalization::Get("GUI/UnwritableBackup"), {reason}), Until::AWhileHasPassed);
    }));
}

void StorageNotice::Tell(std::string text, Until until) {
    Message->Value = std::move(text);
    StopAllRoutines();
    StartRoutine(ClearLater(until));
}

Routine StorageNotice::ClearLater(Until until) {
    constexpr double ShownSeconds = 10;
    if (until == Until::PlayerActs) {
        InputDevices& devices = Service<Input>().Devices();
        co_await WaitUntil([&devices] { return devices.AnyKeyDown() != Key::None || devices.GetPointerDown(); });
    } else {
        co_await WaitRealSeconds(ShownSeconds);
    }
    Message->Value.clear();
}

} // namespace zephyrant
