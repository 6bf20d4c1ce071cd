/*
 * Notes the return addresses when an Error is built and puts names to them only when stackTrace()
 * is asked; UncaughtError::from() sorts a thrown value into the fields that the handler of
 * uncaught errors gets.
 */
#include "platform/runtime/Error.h"

// Has to stand before the include, where it picks libdw to read the debug information.
#define BACKWARD_HAS_DW 1
#include <backward.hpp>
#include <execinfo.h>
#include <fmt/core.h>

namespace platform {
namespace {

constexpr int MAX_CALLERS = 24;

std::vector<void*> captureCallers() {
    std::vector<void*> callers(MAX_CALLERS);
    callers.resize(backtrace(callers.data(), MAX_CALLERS));
    return callers;
}

// Parameter lists and directories would bury what the reader is looking for.
std::string describe(const backward::ResolvedTrace& place) {
    std::string name = place.object_function;
    for (const std::string_view noise : {"(anonymous namespace)::", "[abi:cxx11]"})
        for (auto at = name.find(noise); at != std::string::npos; at = name.find(noise))
            name.erase(at, noise.size());
    // The anonymous namespace had to go first, as its bracket would end the name here:
    // "a::(anonymous namespace)::f(int)" becomes "a::f".
    name = name.substr(0, name.find_first_of("(<"));
    const std::string& path = place.source.filename;
    if (path.empty())
        return fmt::format("at {}", name.empty() ? "?" : name);
    return fmt::format("at {} ({}:{})", name, path.substr(path.rfind('/') + 1), place.source.line);
}

} // namespace

Error::Error(const std::string& message, int id)
    : std::runtime_error(message),
      _id(id),
      _callers(std::make_shared<std::vector<void*>>(captureCallers())) {}

std::string Error::stackTrace() const {
    backward::TraceResolver resolver;
    resolver.load_addresses(_callers->data(), static_cast<int>(_callers->size()));

    std::string lines;
    for (void* returnAddress : *_callers) {
        // The call is the instruction before the one that it returns to.
        const std::string line =
            describe(resolver.resolve(backward::Trace(static_cast<char*>(returnAddress) - 1, 0)));
        // Addresses run from the innermost call outwards, so the constructor's line discards the
        // capturing frames gathered before it.
        if (line.starts_with("at platform::Error::Error"))
            lines.clear();
        else if (line.find("std::") == std::string::npos)
            lines += (lines.empty() ? "" : "\n") + line;
    }
    return lines;
}

UncaughtError UncaughtError::from(const std::exception_ptr& thrown) {
    try {
        // The pointer must not be null. Error has to be caught before its base std::exception, or
        // its id and trace would be lost.
        std::rethrow_exception(thrown);
    } catch (const Error& error) {
        return {Kind::OBJECT, error.id(), error.message(), error.stackTrace()};
    } catch (const std::exception& error) {
        return {Kind::OBJECT, 0, error.what(), ""};
    } catch (...) {
        return {};
    }
}

} // namespace platform
