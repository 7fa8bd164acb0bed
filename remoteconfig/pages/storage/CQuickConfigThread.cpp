/*
 * Runs the one-key storage configuration on a worker thread: a start call yields a handle, which
 * is polled until a final state, a stop request or too long a silence. The login id and the page
 * context have to be set before the run starts, since run reads them without a lock. The result
 * goes out as a signal on every way out of the run.
 */
#include "storage/CQuickConfigThread.h"

#include "IStorageSdkCalls.h"
#include "XRNetSDK.h"
#include "Zul.h"
#include "storage/CQuickConfigRules.h"

namespace YKConfig {

CQuickConfigThread::CQuickConfigThread(QObject* parent) : CCountedThread(parent) {}

CQuickConfigThread::~CQuickConfigThread() {
    // The worker uses the mutex, the condition and the context, so it has to be finished before
    // these members are destroyed.
    OnStopConfig();
    wait();
}

void CQuickConfigThread::SetParams(int loginId) { m_lLoginId = loginId; }

QString CQuickConfigThread::ProcessInfo(int state) { return CQuickConfigRules::ProcessInfo(state); }

QString CQuickConfigThread::ErrInfo(int state) { return CQuickConfigRules::ErrInfo(state); }

void CQuickConfigThread::OnStopConfig() {
    // The lock closes the gap between the worker's test of the flag and its wait; a notification
    // falling there would be lost and the pause would last its full length.
    std::lock_guard<std::mutex> lock(m_pauseMutex);
    m_bStop.store(true);
    MarkCountedBusy();
    m_pauseWake.notify_all();
}

QString CQuickConfigThread::SdkErrorText() const {
    m_context.SetLastError(1, static_cast<int>(m_context.Services().StorageSdk().LastError()));
    return m_context.LastErrorText(nullptr, QString());
}

void CQuickConfigThread::PauseBeforeNextQuery() {
    std::unique_lock<std::mutex> lock(m_pauseMutex);
    ZUL_WaitFor(m_pauseWake, lock, CQuickConfigRules::kPollPauseMs, [this] { return m_bStop.load(); });
}

void CQuickConfigThread::run() {
    CountedRun counted(*this);
    IStorageSdkCalls& sdk = m_context.Services().StorageSdk();
    const LONG handle = sdk.StartRemoteConfig(m_lLoginId, CQuickConfigRules::kCommand);
    if (handle < 0) {
        // A refusal is no silent end: the operator learns why nothing ran.
        const QString result = CQuickConfigRules::FailedText() + SdkErrorText();
        emit SignalStop();
        emit SignalResult(result);
        return;
    }
    QString result;
    int64_t lastAnswer = static_cast<int64_t>(ZUL_GetTimeTick64());
    while (!m_bStop.load()) {
        DWORD state = 0;
        if (!sdk.GetRemoteConfigState(handle, &state)) {
            const QString error = SdkErrorText();
            // Failures are measured from the last answer, not counted: with an answer at tick
            // 10000, a failure at 39900 polls on and one at 40000 ends the run.
            if (static_cast<int64_t>(ZUL_GetTimeTick64()) - lastAnswer >= CQuickConfigRules::kFailingQueriesMs) {
                result = CQuickConfigRules::FailedText() + error;
                break;
            }
        } else {
            lastAnswer = static_cast<int64_t>(ZUL_GetTimeTick64());
            const CQuickConfigRules::EStep step = CQuickConfigRules::Step(state);
            if (step == CQuickConfigRules::EStep::Succeeded || step == CQuickConfigRules::EStep::Failed) {
                result = CQuickConfigRules::Result(state);
                break;
            }
            if (step == CQuickConfigRules::EStep::Process) {
                emit SignalProcess(ProcessInfo(static_cast<int>(state)));
            }
        }
        PauseBeforeNextQuery();
    }
    sdk.StopRemoteConfig(handle);
    // A stop request that arrives after a final state was read still replaces that state's result.
    if (m_bStop.load()) {
        result = CQuickConfigRules::StoppedText();
    } else {
        emit SignalStop();
    }
    emit SignalResult(result);
}

}  // namespace YKConfig
