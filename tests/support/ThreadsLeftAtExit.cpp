#include "ThreadsLeftAtExit.h"

#include "ZulWorkers.h"

#include <gtest/gtest.h>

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

std::string ThreadName(const fs::path& task, long tid) {
    std::string name = ReadTaskFile(task / "comm");
    if (!name.empty() && name.back() == '\n') {
        name.pop_back();
    }
    std::string text = std::to_string(tid) + " " + name;
    const std::string worker = ZUL_Workers_NameOfThread(tid);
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

// The threads other than the calling one in the state.
std::vector<std::string> OtherThreads(TaskState wanted) {
    const long self = static_cast<long>(syscall(SYS_gettid));
    std::vector<std::string> threads;
    std::error_code ec;
    // Stepped with an error code: the list changes as threads end.
    for (fs::directory_iterator entry("/proc/self/task", ec); !ec && entry != fs::directory_iterator();
         entry.increment(ec)) {
        const long tid = std::strtol(entry->path().filename().c_str(), nullptr, 10);
        if (tid != self && StateOfTask(entry->path()) == wanted) {
            threads.push_back(ThreadName(entry->path(), tid));
        }
    }
    return threads;
}

void FailOnThreadsLeft() {
    // A death test's child ends as its statement makes it, threads and all:
    // that end is what the test looks at.
    if (getpid() != g_checkedProcess || !GTEST_FLAG_GET(internal_run_death_test).empty()) {
        return;
    }
    // A thread that was stopped just now, or one that stopped itself and
    // went detached, may still be on its last steps, running or in the
    // kernel's exit, which the leak check's tracer must not meet: wait them
    // out. Only a thread still running at the bound, which only guards
    // against one that never ends, was left running.
    const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    std::vector<std::string> left = OtherThreads(TaskState::kRuns);
    while ((!left.empty() || !OtherThreads(TaskState::kEnds).empty()) && std::chrono::steady_clock::now() < limit) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        left = OtherThreads(TaskState::kRuns);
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

void FailAtExitOnThreadsLeft() {
    g_checkedProcess = getpid();
    std::atexit(&FailOnThreadsLeft);
}

}  // namespace kelotest
