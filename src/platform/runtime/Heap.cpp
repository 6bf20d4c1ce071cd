#include "platform/runtime/Heap.h"

#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>

namespace platform::heap {
namespace {

// Address space, which takes no memory until it is used. It is enough for the pictures of a large screen,
// or for the 20,000 players of a server bench; a heap that grows beyond it goes on in ordinary pages.
constexpr int RESERVE_BYTES = 1000 << 20;

void adviseHugePages(void* block, std::size_t bytes) {
    const auto offsetInPage =
        reinterpret_cast<std::uintptr_t>(block) % static_cast<std::uintptr_t>(getpagesize());
    madvise(static_cast<char*>(block) - offsetInPage, bytes, MADV_HUGEPAGE);
}

} // namespace

void growInHugePages() {
    // A sanitizer's allocator, for one, takes no such settings.
    if (mallopt(M_MMAP_MAX, 0) == 0 || mallopt(M_TRIM_THRESHOLD, 2 * RESERVE_BYTES) == 0)
        return;
    // The advice stays with the addresses when the block is freed.
    if (void* const reserve = std::malloc(RESERVE_BYTES)) {
        adviseHugePages(reserve, RESERVE_BYTES);
        std::free(reserve);
    }
}

void trim() {
    malloc_trim(0);
    // Trimming has taken the reserve too.
    growInHugePages();
}

} // namespace platform::heap
