#include "InfoMgr/LocalLogMgr/CAlarmLogUpdateCommentCmd.h"

#include "InfoMgr/DataProcess/DataProcessUtility.h"

namespace Kelo7310 {

void CAlarmLogUpdateCommentCmd::Execute() {
    CAlarmLogDataProcess::Update(FieldText(m_record.Comment), m_record.DeviceLSH, m_record.ChannelLSH, m_record.NVRLSH,
                                 m_record.DecoderLSH, m_record.HappenTime, m_record.enumLogType,
                                 FieldText(m_record.Details), m_record.CurrentUserLSH);
}

}  // namespace Kelo7310
