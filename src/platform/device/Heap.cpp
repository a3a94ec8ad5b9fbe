#include "platform/device/Heap.h"

#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdlib>

namespace zephyrant::Heap {

void UseLargePages() {
    // Holds the first picture of any level. What is never touched costs nothing.
    constexpr int Bytes = 64 << 20;
    // Large blocks come from the heap too, and it stays as long as it is once the block below has stretched it.
    mallopt(M_MMAP_MAX, 0);
    mallopt(M_TRIM_THRESHOLD, 2 * Bytes);
    if (void* block = std::aligned_alloc(static_cast<std::size_t>(getpagesize()), Bytes)) {
        madvise(block, Bytes, MADV_HUGEPAGE);
        std::free(block);
    }
}

void Trim() {
    malloc_trim(0);
}

} // namespace zephyrant::Heap
