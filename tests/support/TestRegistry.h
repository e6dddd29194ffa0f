#pragma once

// The list of the tests a folder's test program holds (TestMain.h registers them) and its way of running one; kept
// apart from QtTest so the program's main compiles in no time.
namespace TestRegistry {

using Entry = int (*)(int argc, char *argv[]);

// Adds a test to the program's list; a second test of the same name stops the program.
struct Registration
{
    // file: the test's source file (__FILE__), whose name without folder and extension names the test.
    Registration(const char *file, Entry entry);
};

// Runs the test argv[1] names (or, for a program a test starts anew from its own file, the one it was started
// for), with that name taken from the arguments.
int run(int argc, char *argv[]);

} // namespace TestRegistry
