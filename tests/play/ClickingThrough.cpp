/*
 * Explores a screen by clicking its controls depth first, telling places apart by their lists of
 * clickable controls. Before each click it returns to the list the control came from, by
 * cancelling back to the start and repeating the path. Objects in the scene are tried in a similar
 * way, by standing at each and using it.
 */
#include "play/ClickingThrough.h"

#include "level/ActiveObject.h"
#include "platform/ui/UiProbe.h"

namespace zephyrant {

void ClickingThrough::ClickEverything(Tour tour) {
    tour_ = std::move(tour);
    // Must be read before the first click, as ReturnTo recognises the start by this list.
    home_ = ClickableControls();
    ClickEverythingAfter({}, tour_.Depth);
}

void ClickingThrough::UseEverything(const std::function<void()>& afterEach) {
    // Positions are copied first, so the loop holds no component pointers while uses change the
    // scene.
    std::vector<Vec2> places;
    for (const ActiveObject* usable : Service<World>().FindComponents<ActiveObject>())
        places.push_back(usable->Object().Position());
    const std::vector<std::string> free = ClickableControls();
    for (const Vec2 place : places) {
        const auto use = [&] {
            for (int i = 0; i < 4 && ClickableControls() != free; ++i)
                Play("press UICancel\nwait 0.3");
            HeroObject().SetPosition(place);
            Play("wait 0.3\npress Use\nwait 1.5");
            afterEach();
        };
        use();
        for (const std::string& control : ClickableControls()) {
            if (control.starts_with("_Cameras/") && std::ranges::find(free, control) != free.end())
                continue;
            // An earlier click may have closed what the use opened, so the object is used again; a
            // control still absent after that is skipped.
            if (const auto now = ClickableControls(); std::ranges::find(now, control) == now.end())
                use();
            if (const auto now = ClickableControls(); std::ranges::find(now, control) != now.end()) {
                Click(control);
                afterEach();
            }
        }
    }
}

void ClickingThrough::ClickEverythingAfter(const std::vector<std::string>& path, int depth) {
    const std::vector<std::string> here = ClickableControls();
    const auto state = [&] {
        return tour_.State ? tour_.State() : fmt::format("{}", fmt::join(ClickableControls(), ";"));
    };
    const std::string before = state();
    for (const std::string& control : here) {
        if (std::ranges::any_of(tour_.Left, [&](const std::string& name) { return control.ends_with(name); }))
            continue;
        if (!ReturnTo(path, here))
            continue;
        Click(control, tour_.Wait);
        tour_.AfterClick();
        // With Depth 2, a click on A that changes the state leads to a call with path {A} and
        // depth 1, which clicks what A brought and goes no deeper.
        if (depth > 1 && state() != before) {
            std::vector<std::string> further = path;
            further.push_back(control);
            ClickEverythingAfter(further, depth - 1);
        }
    }
}

bool ClickingThrough::ReturnTo(const std::vector<std::string>& path, const std::vector<std::string>& controls) {
    if (ClickableControls() == controls)
        return true;
    for (int i = 0; i < 4 && ClickableControls() != home_; ++i)
        Play("press UICancel\nwait 0.3");
    // Start is needed only when four cancels do not lead home; it has no default, so such a tour
    // must set it.
    if (ClickableControls() != home_)
        tour_.Start();
    std::ranges::for_each(path, [this](const std::string& control) { Click(control, tour_.Wait); });
    // False when the path now leads to a different list; the caller then skips that control.
    return ClickableControls() == controls;
}

} // namespace zephyrant
