#include "platform/device/Heap.h"

#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdlib>

namespace zephyrant::Heap {
namespace {

/// Holds the first picture of any level. What is never touched costs nothing.
constexpr int LargePagedBytes = 64 << 20;

/// Stretches the heap by a block, and leaves the room free.
void AddLargePagedRoom() {
    if (void* block = std::aligned_alloc(static_cast<std::size_t>(getpagesize()), LargePagedBytes)) {
        madvise(block, LargePagedBytes, MADV_HUGEPAGE);
        std::free(block);
    }
}

} // namespace

void UseLargePages() {
    // Large blocks come from the heap too, and it shrinks only when it is trimmed.
    mallopt(M_MMAP_MAX, 0);
    mallopt(M_TRIM_THRESHOLD, 2 * LargePagedBytes);
    AddLargePagedRoom();
}

void Trim() {
    malloc_trim(0);
    AddLargePagedRoom();
}

} // namespace zephyrant::Heap
