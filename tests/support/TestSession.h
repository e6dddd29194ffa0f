#pragma once

#include <QString>

// The session every test runs in (tests/support/test-session.sh, as ctest starts each test): a home, a session bus
// and a runtime folder of the test's own.
namespace TestSession {

// Whether this test runs in a session of its own.
bool isOwn();
// A program of the project the test starts (the application "vellmora-quibra", a helper), as the build names it
// through the test's PROGRAMS. Empty, with a warning that says why, outside a session of the test's own, so that a
// program started by a test never meets another test's bus, home or display.
QString program(const char *target);

} // namespace TestSession
