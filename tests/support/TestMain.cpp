/*
 * Keeps a map from test name to entry function, filled by static Registration objects before main,
 * and runs the entry the first argument or else the environment names.
 */
#include "TestRegistry.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>

namespace TestRegistry {

namespace {

// Read by the program when a test starts it anew from its own file with arguments of its own.
constexpr const char *nameVariable = "VQ_TEST_NAME";

std::map<std::string, Entry> &entries()
{
    // Built on first use, so registrations in other source files find it whatever order their
    // static objects are built in.
    static std::map<std::string, Entry> registered;
    return registered;
}

} // namespace

Registration::Registration(const char *file, Entry entry)
{
    std::string name = file;
    // Without a slash, npos + 1 wraps to 0 and nothing is cut.
    name.erase(0, name.find_last_of('/') + 1);
    name.erase(std::min(name.find('.'), name.size()));
    if (!entries().emplace(name, entry).second) {
        std::fprintf(stderr, "two tests of this program are named %s\n", name.c_str());
        std::abort();
    }
}

int run(int argc, char *argv[])
{
    std::string name;
    if (argc > 1 && entries().contains(argv[1])) {
        name = argv[1];
        // Moves the null at argv[argc] down too, so the shortened list still ends in one.
        for (int i = 1; i < argc; ++i)
            argv[i] = argv[i + 1];
        --argc;
        setenv(nameVariable, name.c_str(), 1);
    } else if (const char *chosen = std::getenv(nameVariable)) {
        name = chosen;
    }
    const auto found = entries().find(name);
    if (found == entries().end()) {
        std::fprintf(stderr, "usage: %s TEST [QTEST OPTION...], where TEST is one of:\n", argc > 0 ? argv[0] : "");
        for (const auto &[known, entry] : entries())
            std::fprintf(stderr, "  %s\n", known.c_str());
        return 2;
    }
    return found->second(argc, argv);
}

} // namespace TestRegistry
