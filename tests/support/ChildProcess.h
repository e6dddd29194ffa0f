#pragma once

class QProcess;

namespace ChildProcess {

// The child ends with the test, even when the test itself crashes: a stray X server or application would outlive
// the run and keep the test runner waiting on its output. Call before starting it.
void endsWithTest(QProcess &process);
// Asks the child to end and waits for it; kills it when it does not.
void stop(QProcess &process);

} // namespace ChildProcess
