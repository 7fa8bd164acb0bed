#include "ThreadsLeftAtExit.h"

#include "ZulWorkers.h"

#include <fcntl.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace kelotest {

namespace {

namespace fs = std::filesystem;

pid_t g_checkedProcess = 0;
EThreadsCounted g_counted = EThreadsCounted::kEvery;
bool (*g_leftAlone)() = nullptr;

// A thread's file under /proc, empty when the thread went while it was read.
// Not through a file stream: its buffer throws when the read fails, as one of
// an ended thread's files does (ESRCH), and the check would end the process.
std::string ReadTaskFile(const fs::path& file) {
    const int fd = open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        return std::string();
    }
    std::string text;
    char buffer[512];
    for (;;) {
        const ssize_t n = read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n < 0) {
            text.clear();
            break;
        }
        if (n == 0) {
            break;
        }
        text.append(buffer, static_cast<std::size_t>(n));
    }
    close(fd);
    return text;
}

// The worker entered on the thread, empty when none was.
std::string WorkerOnThread(long tid) { return ZUL_Workers_NameOfThread(tid); }

std::string TaskName(const fs::path& task) {
    std::string name = ReadTaskFile(task / "comm");
    if (!name.empty() && name.back() == '\n') {
        name.pop_back();
    }
    return name;
}

std::string ThreadName(const fs::path& task, long tid) {
    std::string text = std::to_string(tid) + " " + TaskName(task);
    const std::string worker = WorkerOnThread(tid);
    if (!worker.empty()) {
        text += " (" + worker + ")";
    }
    return text;
}

// The kernel marks a task that has entered its exit (PF_EXITING, in the
// flags of stat's field 9) before the join of its thread can return.
constexpr unsigned long kTaskExiting = 0x4;

enum class TaskState { kRuns, kEnds, kGone };

TaskState StateOfTask(const fs::path& task) {
    const std::string text = ReadTaskFile(task / "stat");
    // The name, field 2, is in parentheses and may hold spaces and ')'.
    const std::size_t end = text.rfind(')');
    if (end == std::string::npos) {
        return TaskState::kGone;  // gone while it was read
    }
    std::istringstream fields(text.substr(end + 1));
    std::string state;
    std::string skipped;
    unsigned long flags = 0;
    if (!(fields >> state >> skipped >> skipped >> skipped >> skipped >> skipped >> flags)) {
        return TaskState::kGone;
    }
    if (state == "Z" || state == "X" || state == "x") {
        return TaskState::kGone;
    }
    return (flags & kTaskExiting) != 0 ? TaskState::kEnds : TaskState::kRuns;
}

// Which of the other threads a look takes.
enum class Picked {
    kEvery,
    kOurWorkers,
    // Threads that still bear the name the process started with and have
    // no worker entered on them: one of ours on its first steps looks so
    // until its worker is entered, while the toolkit's and the GL driver's
    // threads name themselves.
    kUnnamed,
};

// The threads other than the calling one in the state, of those picked.
std::vector<std::string> OtherThreads(TaskState wanted, Picked picked = Picked::kEvery) {
    const long self = static_cast<long>(syscall(SYS_gettid));
    const std::string processName =
        picked == Picked::kUnnamed ? TaskName(fs::path("/proc/self/task") / std::to_string(getpid())) : std::string();
    std::vector<std::string> threads;
    std::error_code ec;
    // Stepped with an error code: the list changes as threads end.
    for (fs::directory_iterator entry("/proc/self/task", ec); !ec && entry != fs::directory_iterator();
         entry.increment(ec)) {
        const long tid = std::strtol(entry->path().filename().c_str(), nullptr, 10);
        if (tid == self || StateOfTask(entry->path()) != wanted) {
            continue;
        }
        if ((picked == Picked::kOurWorkers && WorkerOnThread(tid).empty()) ||
            (picked == Picked::kUnnamed && (TaskName(entry->path()) != processName || !WorkerOnThread(tid).empty()))) {
            continue;
        }
        threads.push_back(ThreadName(entry->path(), tid));
    }
    return threads;
}

// Whether the process must still wait at its end: a thread that counts
// runs, or any thread is in its exit, or, where only ours count, one may
// be ours before its worker is entered.
bool ThreadsToWaitFor(const std::vector<std::string>& counted) {
    return !counted.empty() || !OtherThreads(TaskState::kEnds).empty() ||
           (g_counted == EThreadsCounted::kOurWorkers && !OtherThreads(TaskState::kRuns, Picked::kUnnamed).empty());
}

std::vector<std::string> CountedThreadsRunning() {
    return OtherThreads(TaskState::kRuns,
                        g_counted == EThreadsCounted::kOurWorkers ? Picked::kOurWorkers : Picked::kEvery);
}

void FailOnThreadsLeft() {
    // A child forked from the process ends as its own code makes it.
    if (getpid() != g_checkedProcess || (g_leftAlone != nullptr && g_leftAlone())) {
        return;
    }
    // A thread that was stopped just now, or one that stopped itself and
    // went detached, may still be on its last steps, running or in the
    // kernel's exit, which the leak check's tracer must not meet: wait them
    // out, whoever's they are. Only a thread that counts still running at
    // the bound, which only guards against one that never ends, was left
    // running.
    const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    std::vector<std::string> left = CountedThreadsRunning();
    while (ThreadsToWaitFor(left) && std::chrono::steady_clock::now() < limit) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        left = CountedThreadsRunning();
    }
    if (left.empty()) {
        return;
    }
    std::fprintf(stderr, "[  FAILED  ] %zu thread(s) still ran as the process ended, before the leak check:\n",
                 left.size());
    for (const std::string& thread : left) {
        std::fprintf(stderr, "    %s\n", thread.c_str());
    }
    std::fflush(stderr);
    std::fflush(stdout);
    // The leak check would meet those threads; the run has failed already.
    _exit(1);
}

}  // namespace

std::vector<std::string> OtherRunningThreads() { return OtherThreads(TaskState::kRuns); }

void FailAtExitOnThreadsLeft(EThreadsCounted counted, bool (*leftAlone)()) {
    g_checkedProcess = getpid();
    g_counted = counted;
    g_leftAlone = leftAlone;
    std::atexit(&FailOnThreadsLeft);
}

}  // namespace kelotest
