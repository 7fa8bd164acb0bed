#include "InfoMgr/LocalLogMgr/CSystemLogInsertCmd.h"

namespace Kelo7310 {

void CSystemLogInsertCmd::Execute() { CSystemLogDataProcess::InsertInto(m_record); }

}  // namespace Kelo7310
