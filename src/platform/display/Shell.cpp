/*
 * Remembers the shell constructed last, through which current() reaches the host.
 */
#include "platform/display/Shell.h"

#include "platform/runtime/Error.h"

namespace platform {
namespace {

Shell* currentShell = nullptr;

} // namespace

Shell::Shell() {
    currentShell = this;
}

Shell::~Shell() {
    // The end of an older shell leaves a newer one registered.
    if (currentShell == this)
        currentShell = nullptr;
}

Shell& Shell::current() {
    if (!currentShell)
        throw Error("There is no host.");
    return *currentShell;
}

} // namespace platform
