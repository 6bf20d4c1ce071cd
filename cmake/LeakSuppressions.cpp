// Fontconfig keeps offsets in place of pointers, so the leak checker takes its live memory for lost. Only SDL
// calls libdbus, and it leaves a little of it behind when a display cannot be opened.
// NOLINTNEXTLINE(bugprone-reserved-identifier, readability-identifier-naming)
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\nleak:libdbus-1.so";
}

// NOLINTNEXTLINE(bugprone-reserved-identifier, readability-identifier-naming)
extern "C" const char* __lsan_default_options() {
    return "print_suppressions=0";
}

// Libraries stay loaded. What only their variables point to, as in the GL driver, would count as lost
// otherwise.
extern "C" int dlclose(void*) {
    return 0;
}
