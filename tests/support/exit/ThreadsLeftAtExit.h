#ifndef KELO_TESTS_SUPPORT_EXIT_THREADSLEFTATEXIT_H
#define KELO_TESTS_SUPPORT_EXIT_THREADSLEFTATEXIT_H

#include <string>
#include <vector>

namespace kelotest {

// The threads of this process other than the calling one that still run,
// each as "<kernel id> <name>" with the name of the worker entered on it
// when one was. A thread whose join has returned may still be listed by the
// kernel for its last steps; it is marked as exiting by then and left out.
std::vector<std::string> OtherRunningThreads();

// The threads the check at the process's end holds against it.
enum class EThreadsCounted {
    // Every thread but the main one: a test process ends with no other.
    kEvery,
    // The threads of ours, each known by the worker entered on it: a
    // picture on a display ends with the toolkit's threads and the GL
    // driver's still running, which nothing of ours can end.
    kOurWorkers,
};

// Makes the process fail at its end, after the static objects made from
// now on are destroyed and just before the leak check, when a thread that
// counts still runs there, naming each. The leak check stops every thread
// to scan the memory and aborts at random under load when one is starting
// or ending meanwhile, so whatever the process starts is ended by the
// owner's shutdown before the process ends, and any thread on its last
// steps is waited out. `leftAlone`, when given, tells at the end a process
// whose end is not this check's to judge (a death test's child). A main
// calls it first, before anything it starts.
void FailAtExitOnThreadsLeft(EThreadsCounted counted, bool (*leftAlone)() = nullptr);

}  // namespace kelotest

#endif
