#include "ui/hud/StorageNotice.h"

#include "core/model/ScriptLocalization.h"
#include "platform/base/Strings.h"
#include "platform/device/Preferences.h"
#include "platform/scene/TypeBuilder.h"
#include "platform/ui/Text.h"

namespace zephyrant {

ZEPHYRANT_COMPONENT(StorageNotice);

void StorageNotice::OnStart() {
    Preferences& preferences = Service<Preferences>();
    // A file that cannot be read is the reason for every failed flush after it, not a full disk.
    const auto failure = [&preferences] {
        return preferences.ReadFailure().empty()
                   ? ScriptLocalization::Get("GUI/SaveFailed")
                   : FillPlaceholders(ScriptLocalization::Get("GUI/UnreadableProfile"), {preferences.ReadFailure()});
    };
    if (preferences.WasDamaged())
        Tell(ScriptLocalization::Get("GUI/DamagedProfile"));
    if (!preferences.ReadFailure().empty())
        Tell(failure());
    Keep(preferences.FlushFailed.Subscribe([this, failure] { Tell(failure()); }));
}

void StorageNotice::Tell(std::string text) {
    Message->Value = std::move(text);
    StopAllRoutines();
    StartRoutine(ClearLater());
}

Routine StorageNotice::ClearLater() {
    constexpr double ShownSeconds = 10;
    co_await WaitRealSeconds(ShownSeconds);
    Message->Value.clear();
}

} // namespace zephyrant
