#ifndef KELO_MODULE_INFOMGR_LOCALLOGMGR_CSYSTEMLOGINSERTCMD_H
#define KELO_MODULE_INFOMGR_LOCALLOGMGR_CSYSTEMLOGINSERTCMD_H

#include "InfoMgr/DataProcess/CSystemLogDataProcess.h"
#include "InfoMgr/LocalLogMgr/CLocalLogCmd.h"

namespace Kelo7310 {

// Stores one system log row.
class CSystemLogInsertCmd : public CLocalLogCmd {
public:
    explicit CSystemLogInsertCmd(const tagSystemLog& record) : m_record(record) {}
    void Execute() override;

private:
    tagSystemLog m_record;
};

}  // namespace Kelo7310

#endif
