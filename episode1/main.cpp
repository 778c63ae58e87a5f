/*
 * Hands the command line to runZari and returns its exit code.
 */
#include "Loader.h"

int main(int argc, char **argv)
{
    return ep1::runZari(argc, argv);
}
