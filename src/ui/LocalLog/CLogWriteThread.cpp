/*
 * Runs one export in the background and emits its result code; the destructor waits so the fields
 * outlive run().
 */
#include "LocalLog/CLogWriteThread.h"

#include "Public/DeviceLog/LogExportFile.h"

CLogWriteThread::CLogWriteThread() : CCountedThread(nullptr) {}

CLogWriteThread::~CLogWriteThread() { wait(); }

void CLogWriteThread::run() {
    const CountedRun counted(*this);
    emit SendWriteOver(
        qKelo7310::WriteLogExportFile(m_strFileName, qKelo7310::LocalLogExportLayout(), m_nLogType, m_pModel));
}
