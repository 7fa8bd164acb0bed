/*
 * Wraps Process() in a CountedRun that lives until run() returns, so SignalStopThread() is emitted
 * while it still exists.
 */
#include "Public/CBaseProcessThread.h"

CBaseProcessThread::CBaseProcessThread() : CCountedThread(nullptr), m_bResult(false) {}

CBaseProcessThread::~CBaseProcessThread() { wait(); }

void CBaseProcessThread::run() {
    const CountedRun counted(*this);
    Process();
    emit SignalStopThread();
}

void CBaseProcessThread::Reset() const {
    m_strError.clear();
    m_bResult = true;
}
