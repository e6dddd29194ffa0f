#include "TestRegistry.h"

// The one main of a folder's test program: runs the test its first argument names.
int main(int argc, char *argv[])
{
    return TestRegistry::run(argc, argv);
}
