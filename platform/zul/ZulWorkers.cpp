#include "ZulWorkers.h"
#include "ZulThreadStart.h"

#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <string>
#include <vector>

namespace {

// The fields of a /proc stat line after the name, which may hold spaces and
// parentheses of its own; empty when the file cannot be read.
std::vector<std::string> ProcStatFields(const char* path) {
    std::vector<std::string> fields;
    std::FILE* file = std::fopen(path, "r");
    if (file == nullptr) {
        return fields;
    }
    char line[1024];
    const size_t n = std::fread(line, 1, sizeof line - 1, file);
    std::fclose(file);
    line[n] = '\0';
    const char* rest = std::strrchr(line, ')');
    if (rest == nullptr) {
        return fields;
    }
    ++rest;
    while (*rest != '\0') {
        while (*rest == ' ') {
            ++rest;
        }
        const char* end = rest;
        while (*end != ' ' && *end != '\0' && *end != '\n') {
            ++end;
        }
        if (end == rest) {
            break;
        }
        fields.emplace_back(rest, end);
        rest = end;
    }
    return fields;
}

// What the kernel says of a worker's thread when a wait for the workers gave
// up: whether it runs (or waits for a core) or sleeps, and where; and the
// CPU it has had. A thread blocked on a lock the accounting does not see
// then reads apart from one starved of cores or of memory.
std::vector<std::string> ThreadStatFields(long tid) {
    char path[64];
    std::snprintf(path, sizeof path, "/proc/self/task/%ld/stat", tid);
    return ProcStatFields(path);
}

std::string DescribeThread(long tid) {
    const std::vector<std::string> fields = ThreadStatFields(tid);
    // After the name: state is the first field, utime and stime the 12th and 13th.
    if (fields.size() < 13) {
        return "thread " + std::to_string(tid) + " ended";
    }
    std::string text = "thread " + std::to_string(tid) + " " + fields[0];
    char path[64];
    std::snprintf(path, sizeof path, "/proc/self/task/%ld/wchan", tid);
    if (std::FILE* file = std::fopen(path, "r")) {
        char wchan[128] = {};
        const size_t n = std::fread(wchan, 1, sizeof wchan - 1, file);
        std::fclose(file);
        if (n > 0 && std::strcmp(wchan, "0") != 0) {
            text += std::string(" in ") + wchan;
        }
    }
    const long ticks = std::max(1L, sysconf(_SC_CLK_TCK));
    const long long cpu = std::atoll(fields[11].c_str()) + std::atoll(fields[12].c_str());
    text += ", " + std::to_string(cpu * 1000 / ticks) + " ms of CPU";
    return text;
}

// The process's major page faults: many of them mean its pages are read back
// from disk, a machine short of memory.
std::string DescribeProcess() {
    const std::vector<std::string> fields = ProcStatFields("/proc/self/stat");
    // majflt is the 10th field after the name.
    return fields.size() < 10 ? std::string() : "; " + fields[9] + " major page faults";
}

class ZulWorker;

class ZulWorkerRegistry {
public:
    void Add(ZulWorker* worker) {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_workers.push_back(worker);
        ++m_wakes;
    }

    void Remove(ZulWorker* worker) {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_workers.erase(std::find(m_workers.begin(), m_workers.end(), worker));
        }
        m_changed.notify_all();
    }

    std::mutex& Mutex() { return m_mutex; }
    // Under Mutex().
    void WokeLocked() { ++m_wakes; }
    uint64_t Wakes() {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_wakes;
    }
    void Changed() { m_changed.notify_all(); }

    bool WaitIdle(int kinds, uint32_t guardMs, std::string* report, const std::function<void()>& between,
                  uint32_t sliceMs);
    uint64_t NextDeadline(int kinds);
    std::string NameOfThread(long tid);

private:
    bool IdleLocked(int kinds) const;
    std::string DescribeBusyLocked(int kinds) const;

    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::vector<ZulWorker*> m_workers;
    uint64_t m_wakes = 0;
};

// Never destroyed: workers of late threads may still report.
ZulWorkerRegistry& TheWorkers() {
    static ZulWorkerRegistry* registry = new ZulWorkerRegistry;
    return *registry;
}

thread_local ZulWorker* t_currentWorker = nullptr;

class ZulWorker : public ZUL_Worker, public ZUL_ClockWaitObserver {
public:
    ZulWorker(std::string name, int kind, bool busy) : m_name(std::move(name)), m_kind(kind), m_parked(!busy) {
        TheWorkers().Add(this);
    }

    ~ZulWorker() override {
        if (t_currentWorker == this) {
            t_currentWorker = nullptr;
            ZUL_Clock_SetThreadObserver(nullptr);
            ZulThreadCounts(false);
        }
        TheWorkers().Remove(this);
    }

    // Any clock wait on this thread parks the worker, the waits of code it
    // calls back included: such code knows nothing of the accounting.
    void Enter() override {
        {
            std::lock_guard<std::mutex> lock(TheWorkers().Mutex());
            m_thread = static_cast<long>(syscall(SYS_gettid));
        }
        t_currentWorker = this;
        ZUL_Clock_SetThreadObserver(this);
        ZulThreadCounts(true);
    }

    void ClockWaitBegins(uint64_t deadline) override { Park(deadline); }
    void ClockWaitEnded() override { Busy(); }

    void Park(uint64_t deadline) override {
        {
            std::lock_guard<std::mutex> lock(TheWorkers().Mutex());
            if (m_parked && m_deadline == deadline) {
                return;  // a wait that only looked again
            }
            m_parked = true;
            m_deadline = deadline;
        }
        TheWorkers().Changed();
    }

    void Busy() override {
        std::lock_guard<std::mutex> lock(TheWorkers().Mutex());
        if (m_parked) {
            TheWorkers().WokeLocked();
        }
        m_parked = false;
    }

    // The rest under the registry's mutex.
    bool Counts(int kinds) const { return (m_kind & kinds) != 0; }
    bool IdleAt(uint64_t now) const { return m_parked && m_deadline > now; }
    bool ParkedUntil(uint64_t* deadline) const {
        *deadline = m_deadline;
        return m_parked;
    }
    const std::string& Name() const { return m_name; }
    int Kind() const { return m_kind; }
    long Thread() const { return m_thread; }

private:
    const std::string m_name;
    const int m_kind;
    bool m_parked;
    uint64_t m_deadline = ZUL_NO_DEADLINE;
    // The kernel's id of the thread it was entered on, 0 before.
    long m_thread = 0;
};

bool ZulWorkerRegistry::IdleLocked(int kinds) const {
    const uint64_t now = ZUL_GetTimeTick64();
    return std::all_of(m_workers.begin(), m_workers.end(),
                       [now, kinds](const ZulWorker* w) { return !w->Counts(kinds) || w->IdleAt(now); });
}

std::string ZulWorkerRegistry::DescribeBusyLocked(int kinds) const {
    const uint64_t now = ZUL_GetTimeTick64();
    std::string text = "at clock tick " + std::to_string(now) + " (wall time " + std::to_string(ZUL_GetWallTime()) +
                       " ms" + DescribeProcess() + "), still busy:";
    for (const ZulWorker* worker : m_workers) {
        if (!worker->Counts(kinds) || worker->IdleAt(now)) {
            continue;
        }
        uint64_t deadline = 0;
        text += " [" + worker->Name() +
                (worker->ParkedUntil(&deadline) ? ", woken by its deadline " + std::to_string(deadline) : ", running") +
                (worker->Thread() != 0 ? "; " + DescribeThread(worker->Thread()) : std::string()) + "]";
    }
    return text;
}

bool ZulWorkerRegistry::WaitIdle(int kinds, uint32_t guardMs, std::string* report, const std::function<void()>& between,
                                 uint32_t sliceMs) {
    // Real time here only bounds a wait that would otherwise never end.
    const auto limit = std::chrono::steady_clock::now() + std::chrono::milliseconds(guardMs);
    std::unique_lock<std::mutex> lock(m_mutex);
    for (;;) {
        // A worker whose deadline the clock passed wakes by itself and parks
        // again (or ends), and each of those notifies.
        if (!between) {
            if (guardMs == 0) {
                m_changed.wait(lock, [this, kinds] { return IdleLocked(kinds); });
                return true;
            }
            if (m_changed.wait_until(lock, limit, [this, kinds] { return IdleLocked(kinds); })) {
                return true;
            }
        } else {
            if (m_changed.wait_for(lock, std::chrono::milliseconds(sliceMs),
                                   [this, kinds] { return IdleLocked(kinds); })) {
                return true;
            }
            lock.unlock();
            between();
            lock.lock();
            if (IdleLocked(kinds)) {
                return true;
            }
            if (guardMs == 0 || std::chrono::steady_clock::now() < limit) {
                continue;
            }
        }
        if (report) {
            *report = DescribeBusyLocked(kinds);
        }
        return false;
    }
}

uint64_t ZulWorkerRegistry::NextDeadline(int kinds) {
    const uint64_t now = ZUL_GetTimeTick64();
    uint64_t next = ZUL_NO_DEADLINE;
    std::lock_guard<std::mutex> lock(m_mutex);
    for (const ZulWorker* worker : m_workers) {
        uint64_t deadline = 0;
        if (worker->Counts(kinds) && worker->ParkedUntil(&deadline) && deadline > now && deadline < next) {
            next = deadline;
        }
    }
    return next;
}

std::string ZulWorkerRegistry::NameOfThread(long tid) {
    std::lock_guard<std::mutex> lock(m_mutex);
    for (const ZulWorker* worker : m_workers) {
        if (worker->Thread() == tid) {
            return worker->Name();
        }
    }
    return std::string();
}

}  // namespace

std::unique_ptr<ZUL_Worker> ZUL_Worker_Create(const std::string& name, int kind, bool busy) {
    return std::make_unique<ZulWorker>(name, kind, busy);
}

ZUL_Worker* ZUL_Worker_Current() { return t_currentWorker; }

void ZUL_Worker_SleepUntil(uint64_t end, int kind, const char* name, const std::function<bool()>& over) {
    if (ZUL_GetTimeTick64() >= end) {
        return;
    }
    ZulWorker* current = t_currentWorker;
    // A worker of another kind (the program's thread making a stand-in's
    // call) is parked too, but a world that waits for its own alone must
    // still see this sleep end.
    std::unique_ptr<ZulWorker> own;
    if (current == nullptr || !current->Counts(kind)) {
        // Busy until it parks below, so that no wait sees the thread's own
        // worker parked before the sleep is counted.
        own = std::make_unique<ZulWorker>(name ? name : "sleep", kind, true);
    }
    std::mutex mutex;
    std::condition_variable cond;
    std::unique_lock<std::mutex> lock(mutex);
    // Each slice parks again: whoever marked the worker busy meanwhile (its
    // owner handing it work) cannot wake this sleep.
    while (ZUL_GetTimeTick64() < end && !(over && over())) {
        if (current) {
            current->Park(end);
        }
        if (own) {
            own->Park(end);
        }
        ZUL_Clock_WaitSlice(cond, lock, end);
    }
    if (current) {
        current->Busy();
    }
    if (own) {
        own->Busy();
    }
}

bool ZUL_Workers_WaitIdle(int kinds, uint32_t guardMs, std::string* report, const std::function<void()>& between,
                          uint32_t sliceMs) {
    return TheWorkers().WaitIdle(kinds, guardMs, report, between, std::max<uint32_t>(1, sliceMs));
}

uint64_t ZUL_Workers_NextDeadline(int kinds) { return TheWorkers().NextDeadline(kinds); }

char ZUL_Thread_KernelState(long tid) {
    const std::vector<std::string> fields = ThreadStatFields(tid);
    return fields.empty() || fields[0].empty() ? '\0' : fields[0][0];
}

uint64_t ZUL_Workers_Wakes() { return TheWorkers().Wakes(); }

std::string ZUL_Workers_NameOfThread(long tid) { return TheWorkers().NameOfThread(tid); }

void ZUL_CountedRecursiveMutex::lock() {
    const std::thread::id self = std::this_thread::get_id();
    std::unique_lock<std::mutex> lock(m_state);
    if (m_depth > 0 && m_owner != self) {
        ZUL_Worker* const worker = ZUL_Worker_Current();
        if (worker != nullptr) {
            m_waiters.push_back(worker);
        }
        while (m_depth > 0) {
            if (worker != nullptr) {
                worker->Park(ZUL_NO_DEADLINE);
            }
            m_free.wait(lock);
        }
        if (worker != nullptr) {
            worker->Busy();
            m_waiters.erase(std::find(m_waiters.begin(), m_waiters.end(), worker));
        }
    }
    m_owner = self;
    ++m_depth;
}

bool ZUL_CountedRecursiveMutex::try_lock() {
    const std::thread::id self = std::this_thread::get_id();
    std::lock_guard<std::mutex> lock(m_state);
    if (m_depth > 0 && m_owner != self) {
        return false;
    }
    m_owner = self;
    ++m_depth;
    return true;
}

void ZUL_CountedRecursiveMutex::unlock() {
    std::lock_guard<std::mutex> lock(m_state);
    if (m_depth == 0 || --m_depth > 0) {
        return;
    }
    m_owner = std::thread::id();
    // Every blocked worker looks, so that none is left marked busy while it
    // sleeps on; those that find the mutex taken again rest again.
    for (ZUL_Worker* waiter : m_waiters) {
        waiter->Busy();
    }
    m_free.notify_all();
}
