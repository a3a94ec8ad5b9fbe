#include "ui/hud/StorageNotice.h"

#include "core/model/ScriptLocalization.h"
#include "core/model/SettingsService.h"
#include "platform/base/Strings.h"
#include "platform/device/Preferences.h"
#include "platform/device/ProfileLock.h"
#include "platform/input/Input.h"
#include "platform/scene/TypeBuilder.h"
#include "platform/ui/Text.h"

namespace zephyrant {

ZEPHYRANT_COMPONENT(StorageNotice);

void StorageNotice::OnStart() {
    PlaceMessage();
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
    // That nothing is saved holds until this run takes the profile.
    const auto isRefused = [] { return !Service<ProfileLock>().IsHeld(); };
    if (!preferences.ReadFailure().empty())
        Tell(failure(), Until::PlayerActs);
    else if (isRefused())
        Tell(failure(), Until::PlayerActs, isRefused);
    Keep(preferences.FlushFailed.Subscribe([this, failure, isRefused] {
        // A save that took the profile and failed does not save from then on; one that lost it will once it is back.
        isRefused_ = isRefused();
        Tell(failure(), Until::AWhileHasPassed, isRefused() ? std::function<bool()>(isRefused) : nullptr);
    }));
    Keep(SettingsService::NewerProgressKept().Subscribe([this] {
        Tell(ScriptLocalization::Get("GUI/NewerProgressKept"), Until::AWhileHasPassed, &SettingsService::HasGivenWay);
    }));
    Keep(preferences.BackupUnreadable.Subscribe([this](const std::string& reason) {
        Tell(FillPlaceholders(ScriptLocalization::Get("GUI/UnreadableBackup"), {reason}), Until::AWhileHasPassed);
    }));
    Keep(preferences.BackupUnwritable.Subscribe([this](const std::string& reason) {
        Tell(FillPlaceholders(ScriptLocalization::Get("GUI/UnwritableBackup"), {reason}), Until::AWhileHasPassed);
    }));
    isRefused_ = isRefused();
    tellFailure_ = failure;
}

void StorageNotice::PlaceMessage() {
    if (!Hud || !MenuPlace)
        return;
    SceneObject& message = Message->Object();
    UiRect& rect = message.RequireComponent<UiRect>();
    if (!hudPlace_)
        hudPlace_ = Place{rect.Anchor, rect.Size, message.LocalPosition()};
    const bool isBesideHud = Hud->IsActiveInHierarchy();
    if (std::exchange(isBesideHud_, isBesideHud) == isBesideHud)
        return;
    const Place place =
        isBesideHud ? *hudPlace_ : Place{MenuPlace->Anchor, MenuPlace->Size, MenuPlace->Object().LocalPosition()};
    rect.Anchor = place.Anchor;
    rect.Size = place.Size;
    message.SetLocalPosition(place.Position);
}

void StorageNotice::OnUpdate() {
    PlaceMessage();
    // The profile was taken over at a save: the player was last told that nothing is saved.
    if (!isRefused_ || !Service<ProfileLock>().IsHeld())
        return;
    isRefused_ = false;
    if (!Service<Preferences>().ReadFailure().empty())
        Tell(tellFailure_(), Until::AWhileHasPassed);
    // Unless it was told then that another game's newer progress is kept.
    else if (!SettingsService::HasGivenWay())
        Tell(ScriptLocalization::Get("GUI/ProfileTaken"), Until::AWhileHasPassed);
}

void StorageNotice::Tell(std::string text, Until until, std::function<bool()> holds) {
    Message->Value = std::move(text);
    StopAllRoutines();
    StartRoutine(ClearLater(until, std::move(holds)));
}

Routine StorageNotice::ClearLater(Until until, std::function<bool()> holds) {
    constexpr double ShownSeconds = 10;
    const double end = GameClock().RealTime() + ShownSeconds;
    InputDevices& devices = Service<Input>().Devices();
    co_await WaitUntil([&] {
        const bool isSeen = until == Until::PlayerActs ? devices.AnyKeyDown() != Key::None || devices.GetPointerDown()
                                                       : GameClock().RealTime() >= end;
        return isSeen || (holds && !holds());
    });
    Message->Value.clear();
}

} // namespace zephyrant
