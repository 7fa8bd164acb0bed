#include "InfoMgr/LocalLogMgr/COperationLogInsertCmd.h"

namespace Kelo7310 {

void COperationLogInsertCmd::Execute() { COperationLogDataProcess::InsertInto(m_record); }

}  // namespace Kelo7310
