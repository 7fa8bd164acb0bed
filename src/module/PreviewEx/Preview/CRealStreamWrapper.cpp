#include "PreviewEx/Preview/CRealStreamWrapper.h"

#include "PreviewEx/Private/RealStream/CRealStreamMgr.h"
#include "Public/CSingleton.h"

namespace Kelo7310 {

CRealStreamWrapper::~CRealStreamWrapper() {
    std::lock_guard<std::mutex> lock(m_mutex);
    Release();
}

void CRealStreamWrapper::Release() {
    CRealStream* stream = m_pRealStream.load();
    if (stream == nullptr) {
        return;
    }
    UnregisterWith(stream);
    m_pRealStream = nullptr;
    CSingleton<CRealStreamMgr>::Instance()->DestroyRealStream(stream);
}

bool CRealStreamWrapper::StartTakeStream(bool& started, CRealStreamImpl* taker, const RealStreamParam& param) {
    std::lock_guard<std::mutex> lock(m_mutex);
    started = false;
    if (m_pRealStream.load() != nullptr) {
        // Already a member: the owner leaves before it joins anew.
        m_iLastSubModule = 0;
        m_iLastErrorCode = 1;
        return false;
    }
    CRealStream* stream = CSingleton<CRealStreamMgr>::Instance()->CreateRealStream(param);
    m_pRealStream = stream;
    RegisterWith(stream);
    const bool ok = stream->StartTakeStream(started, taker);
    if (!started) {
        // Kept here: the stream may be gone once its use is given back.
        CErrorMgr::ErrorMgrSubModule sub = CErrorMgr::EMS_CLIENT;
        unsigned int code = 1;
        if (!ok) {
            stream->GetLastErrorCode(sub, code);
        }
        m_iLastSubModule = static_cast<int>(sub);
        m_iLastErrorCode = static_cast<int>(code);
        Release();
    }
    return ok && started;
}

void CRealStreamWrapper::StopTakeStream(CRealStreamImpl* taker) {
    std::lock_guard<std::mutex> lock(m_mutex);
    CRealStream* stream = m_pRealStream.load();
    if (stream == nullptr) {
        return;
    }
    stream->StopTakeStream(taker);
    Release();
}

void CRealStreamWrapper::GetHeader(unsigned char (&header)[CRealStream::kHeadSize]) {
    std::lock_guard<std::mutex> lock(m_mutex);
    if (CRealStream* stream = m_pRealStream.load()) {
        stream->GetHeader(header);
    }
}

int CRealStreamWrapper::GetStreamHandle() {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_pRealStream.load() != nullptr ? m_pRealStream.load()->GetStreamHandle() : -1;
}

int CRealStreamWrapper::GetSubModule() {
    std::lock_guard<std::mutex> lock(m_mutex);
    CRealStream* stream = m_pRealStream.load();
    return stream != nullptr ? static_cast<int>(stream->GetLastErrorSubModule()) : m_iLastSubModule;
}

int CRealStreamWrapper::GetLastErrorCode() {
    std::lock_guard<std::mutex> lock(m_mutex);
    CRealStream* stream = m_pRealStream.load();
    return stream != nullptr ? static_cast<int>(stream->GetLastErrorNumber()) : m_iLastErrorCode;
}

bool CRealStreamWrapper::MakeKeyFrame() {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_pRealStream.load() != nullptr && m_pRealStream.load()->MakeKeyFrame();
}

bool CRealStreamWrapper::GetVideoEffect(int& brightness, int& contrast, int& saturation, int& hue) {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_pRealStream.load() != nullptr &&
           m_pRealStream.load()->GetVideoEffect(brightness, contrast, saturation, hue);
}

bool CRealStreamWrapper::SetVideoEffect(int brightness, int contrast, int saturation, int hue) {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_pRealStream.load() != nullptr &&
           m_pRealStream.load()->SetVideoEffect(brightness, contrast, saturation, hue);
}

bool CRealStreamWrapper::IsHoldingStream() {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_pRealStream.load() != nullptr;
}

void CRealStreamWrapper::Update() {
    // Unregistering waits for a running notification, so the stream read
    // here stays alive for the whole call.
    CRealStream* stream = m_pRealStream.load(std::memory_order_acquire);
    if (stream == nullptr) {
        return;
    }
    switch (stream->GetState()) {
        case StateConnected:
            NotifyObservers(StateConnected, stream->GetNotifyThreadId(), 0, 0);
            break;
        case StateConnectFailed:
            NotifyObservers(StateConnectFailed, stream->GetNotifyThreadId(), stream->GetNotifySubModule(),
                            stream->GetNotifyErrorCode());
            break;
        default:
            break;
    }
}

}  // namespace Kelo7310
