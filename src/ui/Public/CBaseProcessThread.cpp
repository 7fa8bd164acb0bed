#include "Public/CBaseProcessThread.h"

CBaseProcessThread::CBaseProcessThread() : QThread(nullptr), m_bResult(false) {}

CBaseProcessThread::~CBaseProcessThread() { wait(); }

void CBaseProcessThread::run() {
    Process();
    emit SignalStopThread();
}

void CBaseProcessThread::Reset() const {
    m_strError.clear();
    m_bResult = true;
}
