#include "PreviewEx/CStreamVoiceIntercom.h"

#include "PreviewEx/CVoiceIntercom.h"
#include "Public/CHandleException.h"

namespace Kelo7310 {

namespace {

// The SDK login of the device that hosts the stream's channel; throws the
// handle exception for an empty stream or channel.
LONG StreamUserID(const CHandle<CStream>& stream) { return stream->GetChannelHandle()->GetHostDeviceUserID(); }

}  // namespace

CStreamVoiceIntercom::CStreamVoiceIntercom() { RegisterWith(CVoiceIntercom::Instance()); }

CStreamVoiceIntercom::~CStreamVoiceIntercom() {
    UnregisterWith(CVoiceIntercom::Instance());
    UnregisterWith(CurrentStream().GetObservable());
}

void CStreamVoiceIntercom::NotifyObservers(StateType state) { CObservableStreamVoiceIntercom::NotifyObservers(state); }

CHandle<CStream> CStreamVoiceIntercom::CurrentStream() const {
    std::lock_guard<std::mutex> lock(m_streamMutex);
    return m_hStream;
}

bool CStreamVoiceIntercom::StartVoice(const CHandle<CStream>& stream) {
    LONG userId = -1;
    try {
        userId = StreamUserID(stream);
    } catch (const CHandleException&) {
        return false;
    }
    CVoiceIntercom* voice = CVoiceIntercom::Instance();
    if (voice->GetVoiceHandle() != -1) {
        if (voice->GetUserID() == userId) {
            // The talk moves to another stream of the same device: the
            // window that showed it is told it stopped.
            NotifyObservers(StateStop);
        } else {
            voice->StopVoice(voice->GetUserID(), false);
        }
        m_lVoiceHandle.store(-1, std::memory_order_release);
    }
    voice->StartVoice(userId);
    if (voice->GetVoiceHandle() != -1) {
        CHandle<CStream> old;
        {
            std::lock_guard<std::mutex> lock(m_streamMutex);
            old = m_hStream;
            m_hStream = stream;
        }
        UnregisterWith(old.GetObservable());
        RegisterWith(stream.GetObservable());
        NotifyObservers(StateStart);
    }
    m_lVoiceHandle.store(voice->GetVoiceHandle(), std::memory_order_release);
    if (m_lVoiceHandle.load(std::memory_order_acquire) < 0) {
        SetLastErrorCode(voice->GetLastErrorCode());
        return false;
    }
    return true;
}

bool CStreamVoiceIntercom::IsVoice(const CHandle<CStream>& stream) const {
    return m_lVoiceHandle.load(std::memory_order_acquire) >= 0 && CurrentStream() == stream;
}

void CStreamVoiceIntercom::StopVoice(const CHandle<CStream>& stream, bool abnormal) {
    LONG userId = -1;
    try {
        userId = StreamUserID(stream);
    } catch (const CHandleException&) {
        return;
    }
    CVoiceIntercom* voice = CVoiceIntercom::Instance();
    if (voice->GetVoiceHandle() == -1 || CurrentStream() != stream) {
        return;
    }
    std::lock_guard<std::mutex> lock(m_mutex);
    voice->StopVoice(userId, abnormal);
    m_lVoiceHandle.store(-1, std::memory_order_release);
}

void CStreamVoiceIntercom::Update() {
    LONG userId = -1;
    try {
        userId = StreamUserID(CurrentStream());
    } catch (const CHandleException&) {
        return;
    }
    CVoiceIntercom* voice = CVoiceIntercom::Instance();
    if (userId != voice->GetUserID()) {
        return;
    }
    switch (voice->GetState()) {
        case CObservableVoiceIntercom::StateException:
            NotifyObservers(StateException);
            NotifyObservers(StateStop);
            m_lVoiceHandle.store(-1, std::memory_order_release);
            break;
        case CObservableVoiceIntercom::StateStop:
            NotifyObservers(StateStop);
            m_lVoiceHandle.store(-1, std::memory_order_release);
            break;
        default:
            break;
    }
}

}  // namespace Kelo7310
