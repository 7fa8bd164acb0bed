#include "devlog/CRemoteLogWriteThread.h"

#include "Public/DeviceLog/LogExportFile.h"
#include "YKRemOutputDebug.h"

namespace YKConfig {

CRemoteLogWriteThread::CRemoteLogWriteThread() : CCountedThread(nullptr) {}

CRemoteLogWriteThread::~CRemoteLogWriteThread() { wait(); }

void CRemoteLogWriteThread::run() {
    const CountedRun counted(*this);
    const LogExportResult result = WriteLogExportFile(m_strFilePath, RemoteLogExportLayout(), 0, m_pModel);
    if (result == LogExportOpenFailed) {
        YK_REM_OutputDebug(YK_REM_LOG_ERROR, "Error: cannot write file");
    }
    emit SendWriteOver(result);
}

}  // namespace YKConfig
