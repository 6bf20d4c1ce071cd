// Fontconfig keeps offsets in place of pointers, so the leak checker takes its live memory for lost.
// Only SDL calls libdbus, and it leaves a little of it behind when a display cannot be opened. The
// software GL driver now and then holds memory of its own where the checker does not look. What the
// driver allocates is its business: GL objects that the program forgets stay listed in its context,
// out of the checker's sight anyway.
// NOLINTNEXTLINE(bugprone-reserved-identifier, readability-identifier-naming)
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\nleak:libdbus-1.so\nleak:swrast_dri.so";
}

// Left to itself, the checker records each block of a loaded library's thread-local variables as
// the C library hands it out, and guesses its bounds from the words in front of it. Where a block
// lands just past the start of a page, the guess takes the allocator's own header for bounds, and
// the check at exit crashes scanning an address that is not mapped. Those blocks come from the
// dynamic linker, whose allocations the checker counts as reachable anyway, so nothing that they
// point to is taken for lost without the record.
// NOLINTNEXTLINE(bugprone-reserved-identifier, readability-identifier-naming)
extern "C" const char* __lsan_default_options() {
    return "print_suppressions=0:intercept_tls_get_addr=0";
}

// Libraries stay loaded. What only their variables point to, as in the GL driver, would count as lost
// otherwise.
extern "C" int dlclose(void*) {
    return 0;
}
