#ifndef KELO_MODULE_INFOMGR_LOCALLOGMGR_COPERATIONLOGINSERTCMD_H
#define KELO_MODULE_INFOMGR_LOCALLOGMGR_COPERATIONLOGINSERTCMD_H

#include "InfoMgr/DataProcess/COperationLogDataProcess.h"
#include "InfoMgr/LocalLogMgr/CLocalLogCmd.h"

namespace Kelo7310 {

// Stores one operation log row.
class COperationLogInsertCmd : public CLocalLogCmd {
public:
    explicit COperationLogInsertCmd(const tagOperationLog& record) : m_record(record) {}
    void Execute() override;

private:
    tagOperationLog m_record;
};

}  // namespace Kelo7310

#endif
