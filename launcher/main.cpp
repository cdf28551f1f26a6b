#include "RunGame.h"

// Whether the stack unwinds for an exception that no handler takes is up to the C++ implementation.
// This handler only rethrows: it makes every reference held on the way be given up before the same
// exception goes on and ends the process.
int main(int argc, char* argv[])
{
    try {
        return RunGame(argc, argv);
    } catch (...) {
        throw;
    }
}
