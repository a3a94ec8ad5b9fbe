/*
 * Counts presses of the back key and runs the stored action after each. The action reads the count
 * to choose between a warning and the real step, so the count must rise before the action runs.
 */
#include "engine/shell/BackButtonManager.h"

#include "engine/host/Quillon.h"
#include "engine/shell/Toast.h"
#include "platform/input/Input.h"
#include "platform/scene/TypeBuilder.h"

namespace zephyrant {

ZEPHYRANT_COMPONENT(BackButtonManager);

void BackButtonManager::SetActionExit(std::string_view /*message*/) {
    SetAction([] {
        if (GetClickCount() < 2)
            Toast::MakeText("Press again to Quit !");
        else
            Application::Current().RequestQuit();
    });
    Instance().RestartWindow();
}

void BackButtonManager::SetActionLoadLevel(std::string scene, std::string message) {
    SetAction([scene = std::move(scene), message = std::move(message)] {
        if (GetClickCount() < 2) {
            Toast::MakeText(message);
            return;
        }
        // Without this, a third press in the same window would load the scene again.
        Instance().backClickCount_ = 0;
        Instance().RestartWindow();
        Toast::Dispose();
        Quillon::LoadLevelAfterDelay(scene, 0);
    });
}

void BackButtonManager::OnUpdate() {
    if (Service<Input>().Devices().GetKeyDown(Key::Escape)) {
        ++backClickCount_;
        if (const auto action = Action) // A copy, since it may replace itself.
            action();
    }
    // With a window from 10 to 15 seconds, presses at 14 and 16 are both first presses. The test
    // follows the key, so a press in the frame that ends the window still counts in it.
    if (GameClock().Time() > windowEnd_) {
        backClickCount_ = 0;
        RestartWindow();
    }
}

} // namespace zephyrant
