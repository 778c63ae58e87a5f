/*
 * Hands the command line to runTrindle and returns its exit code.
 */
#include "wait.h"

int main(int argc, char **argv)
{
    return ep3::runTrindle(argc, argv);
}
