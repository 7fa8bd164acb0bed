#include "CSimActivity.h"

#include "IWorkerActivity.h"
#include "ZulWorkers.h"

namespace kelosim {

namespace {

// The stand-ins speak IWorkerActivity; the accounting itself is the
// runtime's, so that the program's threads count beside the world's.
class CSimWorkerOnRuntime : public kelomedia::IWorkerActivity {
public:
    CSimWorkerOnRuntime(bool busy, const char* name)
        : m_worker(ZUL_Worker_Create(name ? name : "simulated worker", ZUL_WORKER_SIMULATED, busy)) {}

    void Enter() override { m_worker->Enter(); }
    void Park(uint64_t deadline) override { m_worker->Park(deadline); }
    void Busy() override { m_worker->Busy(); }

private:
    std::unique_ptr<ZUL_Worker> m_worker;
};

}  // namespace

static_assert(kelomedia::IWorkerActivity::kNoDeadline == ZUL_NO_DEADLINE, "one meaning of no deadline");

CSimActivity& CSimActivity::Instance() {
    // Never destroyed: workers of late threads may still report.
    static CSimActivity* activity = new CSimActivity();
    return *activity;
}

std::shared_ptr<kelomedia::IWorkerActivity> CSimActivity::NewWorker(bool busy, const char* name) {
    return std::make_shared<CSimWorkerOnRuntime>(busy, name);
}

void CSimActivity::Sleep(unsigned milliseconds, const std::function<bool()>& over) {
    if (milliseconds == 0) {
        return;
    }
    SleepUntil(ZUL_GetTimeTick64() + milliseconds, over);
}

void CSimActivity::SleepUntil(uint64_t end, const std::function<bool()>& over) {
    ZUL_Worker_SleepUntil(end, ZUL_WORKER_SIMULATED, "simulated sleep", over);
}

void CSimActivity::WaitIdle() { ZUL_Workers_WaitIdle(ZUL_WORKER_SIMULATED, 0, nullptr); }

}  // namespace kelosim
