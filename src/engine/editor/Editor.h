#pragma once

#include "platform/base/Application.h"

namespace zephyrant {

/// The editor's side of an application that runs in editor mode, driven by a tool: `Service<Editor>()`.
struct Editor {
    /// The game is being played inside the editor.
    bool IsPlaying = false;
    /// Editor seconds.
    double TimeSinceStartup = 0;
    float DeltaTime = 0;
    Event<> Updated;

    /// Inside the editor, with the game not playing.
    static bool IsEditMode() { return Application::Current().IsEditor() && !Service<Editor>().IsPlaying; }

    /// What a subscriber throws comes out of here.
    void Update(float seconds) {
        DeltaTime = seconds;
        TimeSinceStartup += seconds;
        Updated.Raise();
    }
};

} // namespace zephyrant
