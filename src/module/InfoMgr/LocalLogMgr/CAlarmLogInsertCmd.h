#ifndef KELO_MODULE_INFOMGR_LOCALLOGMGR_CALARMLOGINSERTCMD_H
#define KELO_MODULE_INFOMGR_LOCALLOGMGR_CALARMLOGINSERTCMD_H

#include "InfoMgr/DataProcess/CAlarmLogDataProcess.h"
#include "InfoMgr/LocalLogMgr/CLocalLogCmd.h"

namespace Kelo7310 {

// Stores one alarm log row.
class CAlarmLogInsertCmd : public CLocalLogCmd {
public:
    explicit CAlarmLogInsertCmd(const tagALarmLog& record) : m_record(record) {}
    void Execute() override;

private:
    tagALarmLog m_record;
};

}  // namespace Kelo7310

#endif
