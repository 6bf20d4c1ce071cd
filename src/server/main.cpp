#include "server/Program.h"

#ifdef TARNVALE_MIMALLOC
#include <mimalloc.h>
#endif

int main(int argc, char** argv) {
#ifdef TARNVALE_MIMALLOC
    // Every move reads a game that was last touched a second ago, somewhere in half a gigabyte of the rules'
    // heaps. In pages of 2 MB, where the system allows them, the processor has to walk the page tables for
    // those addresses far less often.
    mi_option_enable(mi_option_large_os_pages);
#endif
    return server::runProgram(argc, argv);
}
