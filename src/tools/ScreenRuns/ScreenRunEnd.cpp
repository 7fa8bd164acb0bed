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
int g_startedPipe[2] = {-1, -1};

void* WaitForRelease(void*) {
    // Its worker is entered by now: the end's check knows the thread as ours
    // however late the loaded machine first runs it.
    const char started = 1;
    while (write(g_startedPipe[1], &started, 1) < 0 && errno == EINTR) {
    }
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
    if (pipe(g_releasePipe) != 0 || pipe(g_startedPipe) != 0) {
        std::fprintf(stderr, "FAILED: no pipe for the thread\n");
        return 1;
    }
    g_switchThread = ZUL_Thread_CreateCounted(name, ZUL_WORKER_PROGRAM, &WaitForRelease, nullptr, 0);
    if (g_switchThread == ZUL_INVALID_THREAD) {
        std::fprintf(stderr, "FAILED: no thread started\n");
        return 1;
    }
    // The switch is for a thread of ours at the process's end, not one on
    // its first steps, which the end's check counts only as it can.
    char started = 0;
    while (read(g_startedPipe[0], &started, 1) < 0 && errno == EINTR) {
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
