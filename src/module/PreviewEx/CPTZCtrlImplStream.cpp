#include "PreviewEx/CPTZCtrlImplStream.h"

#include "InfoMgr/DeviceMgr/Device/CChannel.h"
#include "Public/CHandleException.h"

namespace Kelo7310 {

void CPTZCtrlImplStream::SetStream(const CHandle<CStream>& stream) {
    ZUL_AutoLock lock(m_mutex);
    m_hStream = stream;
}

int CPTZCtrlImplStream::GetUserID() const {
    ZUL_AutoLock lock(m_mutex);
    try {
        if (m_hStream.Empty()) {
            return -1;
        }
        const CHandle<CChannel> channel = m_hStream->GetChannelHandle();
        return static_cast<int>(channel->GetHostDeviceUserID());
    } catch (const CHandleException&) {
        return -1;
    }
}

int CPTZCtrlImplStream::GetChannelNo() const {
    ZUL_AutoLock lock(m_mutex);
    try {
        if (m_hStream.Empty()) {
            return -1;
        }
        const CHandle<CChannel> channel = m_hStream->GetChannelHandle();
        return channel->GetChannelNo();
    } catch (const CHandleException&) {
        return -1;
    }
}

}  // namespace Kelo7310
