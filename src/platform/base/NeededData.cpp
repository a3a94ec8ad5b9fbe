/*
 * Collects the reads in a function-local list, built on first use, so `Add` works in static
 * initialisers whatever their order.
 */
#include "platform/base/NeededData.h"

#include <vector>

namespace zephyrant {

namespace {

std::vector<std::function<void()>>& Reads() {
    static std::vector<std::function<void()>> reads;
    return reads;
}

} // namespace

bool NeededData::Add(std::function<void()> read) {
    Reads().push_back(std::move(read));
    return true;
}

void NeededData::ReadAll() {
    for (const auto& read : Reads())
        read();
}

} // namespace zephyrant
