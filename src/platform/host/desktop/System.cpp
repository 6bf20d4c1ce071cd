/*
 * Answers the desktop host's questions to Linux: what the machine is, where the program and its
 * data lie, how to open an address, and whether a signal has asked for the end. Signal handling is
 * split in two: the handler only sets an atomic flag, and takeQuitSignal() reads it from ordinary
 * code. The other functions keep no state between calls.
 */
#include "platform/host/desktop/System.h"

#include "platform/runtime/Trace.h"

#include <SDL.h>
#include <pwd.h>
#include <spawn.h>
#include <sys/utsname.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <thread>

namespace platform::desktop {
namespace {

std::atomic<bool> quitSignalled = false;

// The XDG rules ignore a path that is not absolute.
const char* absolutePathIn(const char* variable) {
    const char* const path = std::getenv(variable);
    return path && path[0] == '/' ? path : nullptr;
}

// Falls back on the user database when HOME is unset or relative, and gives an empty string when
// that has no entry either.
std::string homeDirectory() {
    if (const char* const home = absolutePathIn("HOME"))
        return home;
    const passwd* const user = getpwuid(getuid());
    return user ? user->pw_dir : "";
}

} // namespace

Capabilities capabilities() {
    utsname system{};
    uname(&system);
    SDL_version runtime;
    SDL_GetVersion(&runtime);
    SDL_DisplayMode screen{};
    SDL_GetDesktopDisplayMode(0, &screen);

    Capabilities result{.os = fmt::format("{} {}", system.sysname, system.release),
                        .version = fmt::format("LNX {},{},{}", runtime.major, runtime.minor, runtime.patch),
                        .manufacturer = "Linux desktop",
                        .cpuArchitecture = system.machine,
                        .screenResolutionX = screen.w,
                        .screenResolutionY = screen.h};
    if (float dpi = 0; SDL_GetDisplayDPI(0, &dpi, nullptr, nullptr) == 0)
        result.screenDpi = std::round(dpi);
    return result;
}

std::string executableDirectory() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path();
}

// Only builds the path and creates nothing. With HOME=/home/ann, no XDG_DATA_HOME and the name
// "MyGame" it gives /home/ann/.local/share/mygame. The name is taken by value because it is
// lowered in place.
std::string storageDirectory(std::string applicationName) {
    const char* const dataHome = absolutePathIn("XDG_DATA_HOME");
    return (dataHome ? dataHome : homeDirectory() + "/.local/share") + "/" +
           SDL_strlwr(applicationName.data());
}

bool openAddress(const std::string& address) {
    std::string program = "xdg-open";
    std::string argument = address;
    char* const arguments[] = {program.data(), argument.data(), nullptr};

    // The browser outlives us: it gets neither our sockets nor our terminal's signals.
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addclosefrom_np(&actions, STDERR_FILENO + 1);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSID);
    pid_t child = 0;
    // Reports failure by its return value, not through errno. Success means that the process was
    // started, not that a page has opened.
    const int failure = posix_spawnp(&child, program.c_str(), &actions, &attributes, arguments, environ);
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);

    if (failure != 0) {
        trace("[host] {} cannot be started: {}", program, std::strerror(failure));
        return false;
    }
    // Somebody must wait for the child, or it would stay a zombie after its exit; a detached
    // thread does so without blocking the caller.
    std::thread([child] { waitpid(child, nullptr, 0); }).detach();
    return true;
}

void catchQuitSignals() {
    struct sigaction action {};
    action.sa_handler = [](int) { quitSignalled = true; };
    action.sa_flags = SA_RESTART;
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
    // The terminal was closed. Under nohup the signal is ignored, and stays so.
    if (struct sigaction inherited{};
        sigaction(SIGHUP, nullptr, &inherited) == 0 && inherited.sa_handler != SIG_IGN)
        sigaction(SIGHUP, &action, nullptr);
}

// Reads and clears in one step, so a signal that arrives in between is not lost. Several signals
// before a call count as one.
bool takeQuitSignal() {
    return quitSignalled.exchange(false);
}

} // namespace platform::desktop
