#include "ScreenRunEnd.h"

#include "ThreadsLeftAtExit.h"
#include "ZulWorkers.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

const char* const kScreenRunThreadLeftRunning = "--thread-left-running";
const char* const kScreenRunThreadEndingAfterMain = "--thread-ending-after-main";

namespace {

// Reachable to the process's end, so that the leak check finds the thread's
// handle held.
ZUL_THREAD g_switchThread = ZUL_INVALID_THREAD;
int g_releasePipe[2] = {-1, -1};

void* WaitForRelease(void*) {
    char byte;
    while (read(g_releasePipe[0], &byte, 1) < 0 && errno == EINTR) {
    }
    // Released as the process ends: a few milliseconds more of last steps,
    // as a thread stopped at a clean-up may still take.
    const timespec lastSteps = {0, 20 * 1000 * 1000};
    nanosleep(&lastSteps, nullptr);
    return nullptr;
}

void Release() { close(g_releasePipe[1]); }

int StartSwitchThread(const char* name, bool released) {
    if (pipe(g_releasePipe) != 0) {
        std::fprintf(stderr, "FAILED: no pipe for the thread\n");
        return 1;
    }
    g_switchThread = ZUL_Thread_CreateCounted(name, ZUL_WORKER_PROGRAM, &WaitForRelease, nullptr, 0);
    if (g_switchThread == ZUL_INVALID_THREAD) {
        std::fprintf(stderr, "FAILED: no thread started\n");
        return 1;
    }
    if (released) {
        // Registered after the end's check, so it runs before it.
        std::atexit(&Release);
    }
    std::printf("%s: %s\n", name, released ? "ends a few milliseconds after main returns" : "never ends");
    // Before the end's report on the error output, which comes unbuffered.
    std::fflush(stdout);
    return 0;
}

}  // namespace

int StartScreenRun(int argc, char** argv) {
    kelotest::FailAtExitOnThreadsLeft(kelotest::EThreadsCounted::kOurWorkers);
    if (argc == 2 && std::strcmp(argv[1], kScreenRunThreadLeftRunning) == 0) {
        return StartSwitchThread("thread left running at the end", false);
    }
    if (argc == 2 && std::strcmp(argv[1], kScreenRunThreadEndingAfterMain) == 0) {
        return StartSwitchThread("thread ending after main", true);
    }
    return -1;
}
