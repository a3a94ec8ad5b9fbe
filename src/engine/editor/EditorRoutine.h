#pragma once

#include "platform/base/Subscription.h"
#include "platform/scene/Routine.h"

#include <memory>

namespace zephyrant {

/// Runs a routine while the editor is not playing: one step at each editor update, whatever it waits for.
class EditorRoutine {
public:
    explicit EditorRoutine(Routine routine) : routine_(std::move(routine)) {}

    /// The first step comes with the next editor update. The runner lives on by itself until it ends.
    static std::shared_ptr<EditorRoutine> Start(Routine routine);
    void Stop() { updates_.Dispose(); }
    bool IsRunning() const { return static_cast<bool>(updates_); }

private:
    Routine routine_;
    Subscription updates_;
};

/// Ends so many editor seconds after it was made.
Routine EditorWaitForSeconds(float seconds);

} // namespace zephyrant
