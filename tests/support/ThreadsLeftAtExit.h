#ifndef KELO_TESTS_SUPPORT_THREADSLEFTATEXIT_H
#define KELO_TESTS_SUPPORT_THREADSLEFTATEXIT_H

#include <string>
#include <vector>

namespace kelotest {

// The threads of this process other than the calling one that still run,
// each as "<kernel id> <name>" with the name of the worker entered on it
// when one was. A thread whose join has returned may still be listed by the
// kernel for its last steps; it is marked as exiting by then and left out.
std::vector<std::string> OtherRunningThreads();

// Makes the process fail at its end, after the static objects made from
// now on are destroyed and just before the leak check, when a thread other
// than the main one still runs there, naming each. The leak check stops
// every thread to scan the memory and aborts at random under load when one
// is starting or ending meanwhile, so whatever a test starts is ended by
// the owner's shutdown before the process ends. A main calls it first.
void FailAtExitOnThreadsLeft();

}  // namespace kelotest

#endif
