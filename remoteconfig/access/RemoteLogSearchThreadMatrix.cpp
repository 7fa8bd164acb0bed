#include "RemoteLogSearchThreadMatrix.h"

namespace YKConfig {

RemoteLogSearchThreadMatrix::RemoteLogSearchThreadMatrix() : QThread(nullptr) {}

RemoteLogSearchThreadMatrix::~RemoteLogSearchThreadMatrix() {
    RequestStop();
    wait();
}

void RemoteLogSearchThreadMatrix::RequestStop() {
    QMutexLocker lock(&m_mutex);
    m_bStopThread = true;
    m_bStopSearch = true;
    m_wake.wakeAll();
}

void RemoteLogSearchThreadMatrix::run() {
    QMutexLocker lock(&m_mutex);
    while (!m_bStopThread) {
        m_wake.wait(&m_mutex);
    }
}

}  // namespace YKConfig
