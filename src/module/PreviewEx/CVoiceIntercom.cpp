#include "PreviewEx/CVoiceIntercom.h"

#include "Public/NetSdkConvention.h"

namespace Kelo7310 {

namespace {

// The talk's audio is played by the SDK itself; nothing to do with it here.
void VoiceIntercomData(LONG, char*, DWORD, BYTE, void*) {}

}  // namespace

CVoiceIntercom::~CVoiceIntercom() {
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    if (GetVoiceHandle() != -1) {
        NET_DVR_StopVoiceCom(GetVoiceHandle());
        m_lVoiceHandle.store(-1, std::memory_order_release);
    }
}

void CVoiceIntercom::NotifyObservers(StateType state) { CObservableVoiceIntercom::NotifyObservers(state); }

bool CVoiceIntercom::StartVoice(LONG userId) {
    if (userId < 0) {
        return false;
    }
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    if (GetVoiceHandle() != -1) {
        if (GetUserID() == userId) {
            return true;
        }
        StopLocked(false);
    }
    const LONG handle = NET_DVR_StartVoiceCom_V30(userId, 1, TRUE, VoiceIntercomData, this);
    if (handle == -1) {
        SetLastErrorCode(CErrorMgr::EMM_VOICETALK, CErrorMgr::EMS_NETSDK, NET_DVR_GetLastError());
        return false;
    }
    m_lUserID.store(userId, std::memory_order_release);
    m_lVoiceHandle.store(handle, std::memory_order_release);
    NotifyObservers(StateStart);
    return true;
}

void CVoiceIntercom::StopVoice(LONG userId, bool abnormal) {
    if (!IsTalkingWith(userId)) {
        return;
    }
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    // Another thread may have ended or replaced the talk meanwhile.
    if (IsTalkingWith(userId)) {
        StopLocked(abnormal);
    }
}

void CVoiceIntercom::StopLocked(bool abnormal) {
    NET_DVR_StopVoiceCom(GetVoiceHandle());
    m_lVoiceHandle.store(-1, std::memory_order_release);
    if (abnormal) {
        NotifyObservers(StateException);
    }
    NotifyObservers(StateStop);
}

}  // namespace Kelo7310
