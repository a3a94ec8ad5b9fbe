#include "ui/hud/StorageNotice.h"

#include "core/model/ScriptLocalization.h"
#include "platform/device/Preferences.h"
#include "platform/scene/TypeBuilder.h"
#include "platform/ui/Text.h"

namespace zephyrant {

ZEPHYRANT_COMPONENT(StorageNotice);

void StorageNotice::OnStart() {
    Preferences& preferences = Service<Preferences>();
    if (preferences.WasDamaged())
        Tell("GUI/DamagedProfile");
    Keep(preferences.FlushFailed.Subscribe([this] { Tell("GUI/SaveFailed"); }));
}

void StorageNotice::Tell(std::string_view term) {
    Message->Value = ScriptLocalization::Get(term);
    StopAllRoutines();
    StartRoutine(ClearLater());
}

Routine StorageNotice::ClearLater() {
    constexpr double ShownSeconds = 10;
    co_await WaitRealSeconds(ShownSeconds);
    Message->Value.clear();
}

} // namespace zephyrant
