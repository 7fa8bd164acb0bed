#include "Public/CUpdateNeySysThread.h"

#include "Public/DerUzeProcess.h"

CUpdateNeySysThread::~CUpdateNeySysThread() { wait(); }

bool CUpdateNeySysThread::Process() {
    QString error;
    if (DerUzeProcess::UpdateDB(error)) {
        Reset();
        return true;
    }
    m_strError = error;
    m_bResult = false;
    return false;
}
