#pragma once

#include <exception>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace platform {

// What the program throws: a plain message, a numeric id, and the place it was thrown from.
class Error : public std::runtime_error {
public:
    explicit Error(const std::string& message, int id = 0);

    int id() const { return _id; }
    std::string message() const { return what(); }

    // One line for each caller. Looking the names up takes a while, so it is only done here.
    std::string stackTrace() const;

private:
    int _id;
    std::shared_ptr<const std::vector<void*>> _callers;
};

// An error that no code caught, as the uncaught-error handler gets it.
struct UncaughtError {
    enum class Kind {
        OBJECT, // a thrown error
        EVENT,  // the failure of something asynchronous; it has no stack trace
        OTHER,  // any other thrown value; it has no id, message or stack trace
    };

    Kind kind = Kind::OTHER;
    int id = 0;
    std::string message;
    std::string stackTrace;

    static UncaughtError from(const std::exception_ptr& thrown);
};

} // namespace platform
