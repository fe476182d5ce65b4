/*
 * Entry point: passes the arguments to runProgram and returns its exit code.
 */
#include "app/Startup.h"

int main(int argc, char **argv)
{
    return kw::runProgram(argc, argv);
}
