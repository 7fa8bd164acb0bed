#ifndef KELO_MODULE_INFOMGR_LOCALLOGMGR_CALARMLOGUPDATECOMMENTCMD_H
#define KELO_MODULE_INFOMGR_LOCALLOGMGR_CALARMLOGUPDATECOMMENTCMD_H

#include "InfoMgr/DataProcess/CAlarmLogDataProcess.h"
#include "InfoMgr/LocalLogMgr/CLocalLogCmd.h"

namespace Kelo7310 {

// Sets the operator's note on every alarm row matching the record's sources,
// time, type, details and user.
class CAlarmLogUpdateCommentCmd : public CLocalLogCmd {
public:
    explicit CAlarmLogUpdateCommentCmd(const tagALarmLog& record) : m_record(record) {}
    void Execute() override;

private:
    tagALarmLog m_record;
};

}  // namespace Kelo7310

#endif
