#include "server/HugePages.h"

#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdlib>
#include <limits>

namespace server {

namespace {

// Room for over 20,000 players. A heap that grows beyond it goes on in ordinary pages.
constexpr std::size_t RESERVED_SIZE = 1 << 30;

} // namespace

// Makes the heap grow by one large block, marks that, and keeps it from being given back when it is freed.
void preferHugePages() {
    if (mallopt(M_MMAP_MAX, 0) != 1 || mallopt(M_TRIM_THRESHOLD, std::numeric_limits<int>::max()) != 1)
        return;
    void* const block = std::aligned_alloc(static_cast<std::size_t>(getpagesize()), RESERVED_SIZE);
    if (block)
        madvise(block, RESERVED_SIZE, MADV_HUGEPAGE);
    std::free(block);
}

} // namespace server
