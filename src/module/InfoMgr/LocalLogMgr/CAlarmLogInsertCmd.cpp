#include "InfoMgr/LocalLogMgr/CAlarmLogInsertCmd.h"

namespace Kelo7310 {

void CAlarmLogInsertCmd::Execute() { CAlarmLogDataProcess::InsertInto(m_record); }

}  // namespace Kelo7310
