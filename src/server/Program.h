#pragma once

namespace server {

// All of `hearts-server`, from its command line to its exit code.
int runProgram(int argumentCount, const char* const* arguments);

} // namespace server
