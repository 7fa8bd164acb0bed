/*
 * Supplies a preview with a fixed login and channel number. SetParams must succeed before
 * StartPreview, since it is what enables the object; the getters then read the same values under
 * m_mutexParams.
 */
#include "PreviewEx/Preview/CPreviewChannel.h"

namespace Kelo7310 {

CPreviewChannel::~CPreviewChannel() {
    // Stopped here, while this class's overrides can still be reached, and then detached before
    // its members go.
    StopPreview();
    DetachParts();
}

bool CPreviewChannel::SetParams(int userId, unsigned int channelNo, bool zeroChannel) {
    std::lock_guard<std::recursive_mutex> lock(Mutex());
    // Holding Mutex() keeps a join from starting between this check and the assignment.
    if (IsPreviewing() || userId < 0) {
        return false;
    }
    {
        std::lock_guard<std::mutex> params(m_mutexParams);
        m_iUserID = userId;
        m_dwChannelNo = channelNo;
        m_bZeroChannel = zeroChannel;
    }
    SetEnable(true);
    return true;
}

bool CPreviewChannel::GetRealStreamParam(RealStreamParam& param) {
    std::lock_guard<std::mutex> lock(m_mutexParams);
    param.iConnectType = RealStreamParam::ConnectSDK;
    param.iUserID = m_iUserID;
    param.iChannel = static_cast<int>(m_dwChannelNo);
    param.bZeroChannel = m_bZeroChannel;
    param.iStreamType = 0;
    param.iLinkMode = 0;
    return true;
}

int CPreviewChannel::GetUserID() const {
    std::lock_guard<std::mutex> lock(m_mutexParams);
    return m_iUserID;
}

int CPreviewChannel::GetChannelNo() const {
    std::lock_guard<std::mutex> lock(m_mutexParams);
    return static_cast<int>(m_dwChannelNo);
}

}  // namespace Kelo7310
