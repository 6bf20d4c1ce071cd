#include "server/Program.h"

int main(int argc, char** argv) {
    return server::runProgram(argc, argv);
}
