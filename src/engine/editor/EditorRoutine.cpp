/*
 * Steps routines from the editor's update event and offers a wait in editor time.
 */
#include "engine/editor/EditorRoutine.h"

#include "engine/host/Quillon.h"

namespace zephyrant {

std::shared_ptr<EditorRoutine> EditorRoutine::Start(Routine routine) {
    auto runner = std::make_shared<EditorRoutine>(std::move(routine));
    // The callback holds the runner and the runner holds the subscription, which keeps both alive
    // until Stop disposes of it.
    runner->updates_ = Quillon::EditorUpdate().Subscribe([runner] {
        if (!runner->routine_.Resume())
            runner->Stop();
    });
    return runner;
}

Routine EditorWaitForSeconds(float seconds) {
    return WaitUntil([waitTime = Quillon::EditorTimeSinceStartup() + seconds] {
        return Quillon::EditorTimeSinceStartup() >= waitTime;
    });
}

} // namespace zephyrant
