#include "platform/base/Handle.h"

#include "platform/base/TypeName.h"

#include <stdexcept>

namespace zephyrant {

namespace {
// Like the heap, the table serves the whole process and carries nothing from one application to the next.
std::vector<std::uint32_t> freeSlots;
std::uint64_t lastGeneration = 0;
} // namespace

HandleTarget::HandleTarget() {
    if (freeSlots.empty()) {
        freeSlots.push_back(static_cast<std::uint32_t>(HandleId::generations.size()));
        HandleId::generations.push_back(0);
    }
    id_ = {freeSlots.back(), ++lastGeneration};
    freeSlots.pop_back();
    HandleId::generations[id_.Slot] = id_.Generation;
}

std::size_t HandleTarget::LiveCount() {
    return HandleId::generations.size() - freeSlots.size();
}

void HandleTarget::InvalidateHandles() {
    if (!id_.IsLive())
        return;
    HandleId::generations[id_.Slot] = 0;
    freeSlots.push_back(id_.Slot);
}

void ThrowEmptyHandle(const std::type_info& handleType) {
    throw std::runtime_error(TypeName(handleType) + " is empty or its target has been destroyed");
}

} // namespace zephyrant
