/*
 * Queues what is reported about keys and pointers and turns it into one steady state per frame.
 * The Feed methods only store; BeginFrame ages the old state, then applies the reports in order. A
 * report that would follow a press or release of the same key or pointer in the same frame goes
 * back into the queue, so quick changes are spread over several frames and none is lost.
 */
#include "platform/input/InputDevices.h"

namespace zephyrant {

bool InputDevices::GetPointerDown() const {
    return std::ranges::any_of(pointers_, [](const Pointer& pointer) { return pointer.Phase == PointerPhase::Began; });
}

void InputDevices::FeedKey(Key key, float value) {
    // Keys without a name are dropped here, before they can be used as an index into the key
    // states.
    if (key != Key::None && !KeyName(key).empty())
        fedKeys_.push_back({key, value});
}

void InputDevices::FeedKeyTap(Key key) {
    FeedKey(key, 1);
    FeedKey(key, 0);
}

void InputDevices::FeedPointer(int id, Vec2 position, bool isDown) {
    fedPointers_.push_back({id, position, isDown});
}

void InputDevices::FeedClick(Vec2 position) {
    FeedPointer(Pointer::MouseId, position, true);
    FeedPointer(Pointer::MouseId, position, false);
}

void InputDevices::BeginFrame() {
    for (KeyState& key : keys_)
        key.Flipped = false;
    anyKeyDown_ = Key::None;
    AgePointers();
    wheel_ = std::exchange(fedWheel_, Vec2(0));
    typed_ = std::exchange(fedText_, {});

    // The exchange empties the queue first, so refused reports can be added to it during the loop.
    // They keep their order, since a key that has flipped refuses its later reports too.
    for (const KeyReport& report : std::exchange(fedKeys_, {}))
        if (!Apply(report))
            fedKeys_.push_back(report);
    for (const PointerReport& report : std::exchange(fedPointers_, {}))
        if (!Apply(report))
            fedPointers_.push_back(report);
}

void InputDevices::AgePointers() {
    // A lifted finger stays for the one frame in which it shows as Ended, and goes at the start of
    // the next. The mouse is kept for good.
    std::erase_if(pointers_, [](const Pointer& pointer) { return !pointer.IsMouse() && !pointer.IsDown(); });
    for (Pointer& pointer : pointers_) {
        pointer.Phase = pointer.IsDown() ? PointerPhase::Stationary : PointerPhase::Hovering;
        pointer.Delta = Vec2(0);
    }
}

bool InputDevices::Apply(const KeyReport& report) {
    KeyState& key = keys_[Index(report.Which)];
    // For a tap of 1 and 0, the 1 flips the key and the 0 waits a frame. Values that stay on one
    // side of the threshold, such as 0.1 and then 0.3, are both applied at once.
    if (key.Flipped)
        return false;
    const bool wasDown = GetKey(report.Which);
    key.Value = report.Value;
    key.Flipped = GetKey(report.Which) != wasDown;
    if (GetKeyDown(report.Which)) {
        anyKeyDown_ = report.Which;
        lastUsed_ = IsPadKey(report.Which) ? DeviceKind::Gamepad : DeviceKind::Keyboard;
    }
    return true;
}

bool InputDevices::Apply(const PointerReport& report) {
    auto pointer = std::ranges::find(pointers_, report.Id, &Pointer::Id);
    if (pointer == pointers_.end())
        pointer = pointers_.insert(pointer, {.Id = report.Id, .Position = report.Position});
    // Moves wait as well as presses, so the position shown with Began or Ended is the one where it
    // happened.
    if (pointer->Phase == PointerPhase::Began || pointer->Phase == PointerPhase::Ended)
        return false;

    // Adds up over the frame's reports: from x = 10, moves to 14 and 20 give 4 + 6 = 10.
    pointer->Delta += report.Position - pointer->Position;
    pointer->Position = report.Position;
    if (report.IsDown != pointer->IsDown())
        pointer->Phase = report.IsDown ? PointerPhase::Began : PointerPhase::Ended;
    else if (report.IsDown && pointer->Delta != Vec2(0))
        pointer->Phase = PointerPhase::Moved;
    if (pointer->Phase == PointerPhase::Began)
        lastUsed_ = pointer->IsMouse() ? DeviceKind::Mouse : DeviceKind::Touch;
    return true;
}

} // namespace zephyrant
