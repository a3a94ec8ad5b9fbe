#pragma once

#include "play/PlayTest.h"

#include <set>

namespace zephyrant {

/// How a new player tries a screen out: clicks every control that can be clicked, and within what each opens every
/// control that it brings.
class ClickingThrough : public PlayTest {
protected:
    struct Tour {
        /// How many clicks deep.
        int Depth = 1;
        /// Controls whose paths end so are not clicked: those that quit, for one.
        std::set<std::string> Left;
        /// Leads to where the clicking began, should the cancel key not lead back there.
        std::function<void()> Start;
        /// Seconds to wait after each click for what follows it.
        double Wait = 1.5;
        /// After each click, and the wait.
        std::function<void()> AfterClick = [] {};
        /// What a click must change for the clicking to go on within what it brought: the controls that can be
        /// clicked, unless this says otherwise.
        std::function<std::string()> State;
    };

    void ClickEverything(Tour tour);
    /// Stands at every usable object of the scene in turn, uses it and clicks every control of the scene, and every one
    /// that using it brings to the HUD; `afterEach` runs after each use and each click.
    void UseEverything(const std::function<void()>& afterEach = [] {});
    /// Clicks, and waits long enough for what follows a click.
    void Click(const std::string& control, double wait = 1.5) { Play(fmt::format("click {}\nwait {}", control, wait)); }

private:
    void ClickEverythingAfter(const std::vector<std::string>& path, int depth);
    /// Backs out to where the clicking began, or else starts there again, and follows the path.
    bool ReturnTo(const std::vector<std::string>& path, const std::vector<std::string>& controls);

    Tour tour_;
    std::vector<std::string> home_;
};

} // namespace zephyrant
