#include "PreviewEx/Private/RealStream/CRealStream.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "Log/logmodule.h"
#include "StreamClient.h"
#include "Zul.h"

namespace Kelo7310 {

namespace {

constexpr size_t kUrlBufferSize = 1000;
constexpr unsigned int kSmsOpenFailed = 50;

// Credentials are pasted into the URL's path: every character that would
// end a field or change how the URL is read goes percent-encoded, the rest
// stays as it is, so ordinary accounts give the same URL as ever.
std::string EncodeCredential(const std::string& text) {
    static const char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size());
    for (unsigned char c : text) {
        const bool special = c <= 0x20 || c == 0x7F || std::strchr(":/@[]%?#", static_cast<char>(c)) != nullptr;
        if (special && c != 0) {
            out.push_back('%');
            out.push_back(kHex[c >> 4]);
            out.push_back(kHex[c & 0x0F]);
        } else if (c != 0) {
            out.push_back(static_cast<char>(c));
        }
    }
    return out;
}

void RegisterPreviewResponseOnce() {
    static const bool registered = [] {
        NET_DVR_SetPreviewResponseCallBack(&CRealStream::PreviewResponseCallBack, nullptr);
        return true;
    }();
    (void)registered;
}

}  // namespace

CSafeMapPointer<CRealStream>& CRealStream::PushRegistry() {
    static CSafeMapPointer<CRealStream> storageForUserID;
    return storageForUserID;
}

CRealStream::CRealStream(const RealStreamParam& param) : m_struParam(param) {
    // Built before the first stream, so it outlives every stream.
    PushRegistry();
    RegisterPreviewResponseOnce();
}

CRealStream::~CRealStream() {
    EndThread();
    Disconnect();
}

time_t CRealStream::Now() { return static_cast<time_t>(ZUL_GetWallTime() / 1000); }

bool CRealStream::HeadKnownLocked() const {
    return std::any_of(std::begin(m_byStreamHead), std::end(m_byStreamHead), [](unsigned char b) { return b != 0; });
}

int CRealStream::GetTakeCount() {
    std::lock_guard<std::mutex> lock(m_mutexTake);
    return m_iTakeCount;
}

void CRealStream::GetHeader(unsigned char (&header)[kHeadSize]) {
    std::lock_guard<std::mutex> lock(m_mutexData);
    std::memcpy(header, m_byStreamHead, kHeadSize);
}

bool CRealStream::StartTakeStream(bool& started, CRealStreamImpl* taker) {
    std::lock_guard<std::mutex> take(m_mutexTake);
    started = false;
    if (m_iTakeCount >= kMaxTaker) {
        SetLastErrorCode(CErrorMgr::EMS_CLIENT, 1);
        return false;
    }
    {
        std::lock_guard<std::mutex> data(m_mutexData);
        if (std::find(m_vecTaker.begin(), m_vecTaker.end(), taker) != m_vecTaker.end()) {
            return true;
        }
        m_vecTaker.push_back(taker);
        started = true;
        if (HeadKnownLocked()) {
            m_vecNeedHead.push_back(taker);
        }
        if (m_iTakeCount > 0) {
            // The newcomer decodes from the next key frame, not the device's
            // next scheduled one.
            MakeKeyFrameLocked();
        }
    }
    if (m_iTakeCount > 0) {
        ++m_iTakeCount;
        return true;
    }
    if (m_struParam.iConnectType > RealStreamParam::ConnectPush || m_struParam.iConnectType < 0) {
        std::lock_guard<std::mutex> data(m_mutexData);
        m_vecTaker.erase(std::remove(m_vecTaker.begin(), m_vecTaker.end(), taker), m_vecTaker.end());
        m_vecNeedHead.erase(std::remove(m_vecNeedHead.begin(), m_vecNeedHead.end(), taker), m_vecNeedHead.end());
        started = false;
        SetLastErrorCode(CErrorMgr::EMS_CLIENT, 1);
        return false;
    }
    m_tLastData = -kReconnectSeconds;
    m_iTakeCount = 1;
    BeginThread();
    return true;
}

void CRealStream::StopTakeStream(CRealStreamImpl* taker) {
    std::lock_guard<std::mutex> take(m_mutexTake);
    {
        std::lock_guard<std::mutex> data(m_mutexData);
        const auto found = std::find(m_vecTaker.begin(), m_vecTaker.end(), taker);
        if (found == m_vecTaker.end()) {
            return;
        }
        m_vecTaker.erase(found);
        m_vecNeedHead.erase(std::remove(m_vecNeedHead.begin(), m_vecNeedHead.end(), taker), m_vecNeedHead.end());
    }
    if (--m_iTakeCount <= 0) {
        m_iTakeCount = 0;
        EndThread();
        Disconnect();
    }
}

bool CRealStream::IsTackStream(CRealStreamImpl* taker) {
    std::lock_guard<std::mutex> data(m_mutexData);
    return std::find(m_vecTaker.begin(), m_vecTaker.end(), taker) != m_vecTaker.end();
}

bool CRealStream::MakeKeyFrame() {
    std::lock_guard<std::mutex> take(m_mutexTake);
    if (m_iTakeCount == 0) {
        SetLastErrorCode(CErrorMgr::EMS_CLIENT, 1);
        return false;
    }
    std::lock_guard<std::mutex> data(m_mutexData);
    return MakeKeyFrameLocked();
}

bool CRealStream::MakeKeyFrameLocked() {
    const char* name;
    BOOL ok;
    if (m_struParam.bZeroChannel) {
        name = "NET_DVR_ZeroMakeKeyFrame";
        ok = NET_DVR_ZeroMakeKeyFrame(m_struParam.iUserID, m_struParam.iChannel);
    } else if (m_struParam.iStreamType == 1) {
        name = "NET_DVR_MakeKeyFrameSub";
        ok = NET_DVR_MakeKeyFrameSub(m_struParam.iUserID, m_struParam.iChannel);
    } else {
        name = "NET_DVR_MakeKeyFrame";
        ok = NET_DVR_MakeKeyFrame(m_struParam.iUserID, m_struParam.iChannel);
    }
    if (!ok) {
        const DWORD error = NET_DVR_GetLastError();
        ZUL_Debug("CRealStream::StartTakeStream, %s failed, error code: %d.", name, static_cast<int>(error));
        SetLastErrorCode(CErrorMgr::EMS_NETSDK, error);
        return false;
    }
    return true;
}

bool CRealStream::GetVideoEffect(int& brightness, int& contrast, int& saturation, int& hue) {
    const int handle = GetStreamHandle();
    if (handle == -1 || m_struParam.bZeroChannel || m_struParam.iConnectType == RealStreamParam::ConnectPush) {
        SetLastErrorCode(CErrorMgr::EMS_CLIENT, 1);
        return false;
    }
    if (m_struParam.iConnectType == RealStreamParam::ConnectSMS) {
        if (TAVS_GetVideoParams(handle, &brightness, &contrast, &saturation, &hue) != 0) {
            SetLastErrorCode(CErrorMgr::EMS_CLIENT, 1);
            return false;
        }
        return true;
    }
    DWORD values[4] = {0, 0, 0, 0};
    if (!NET_DVR_ClientGetVideoEffect(handle, &values[0], &values[1], &values[2], &values[3])) {
        const DWORD error = NET_DVR_GetLastError();
        ZUL_Debug("CRealStream::GetVideoEffect, NET_DVR_ClientGetVideoEffect failed, error code: %d.",
                  static_cast<int>(error));
        SetLastErrorCode(CErrorMgr::EMS_NETSDK, error);
        return false;
    }
    brightness = static_cast<int>(values[0]);
    contrast = static_cast<int>(values[1]);
    saturation = static_cast<int>(values[2]);
    hue = static_cast<int>(values[3]);
    return true;
}

bool CRealStream::SetVideoEffect(int brightness, int contrast, int saturation, int hue) {
    const int handle = GetStreamHandle();
    if (handle == -1) {
        SetLastErrorCode(CErrorMgr::EMS_CLIENT, 25);
        return false;
    }
    if (m_struParam.bZeroChannel || m_struParam.iConnectType == RealStreamParam::ConnectPush) {
        SetLastErrorCode(CErrorMgr::EMS_CLIENT, 1);
        return false;
    }
    if (m_struParam.iConnectType == RealStreamParam::ConnectSMS) {
        if (TAVS_SetVideoParams(handle, brightness, contrast, saturation, hue) != 0) {
            SetLastErrorCode(CErrorMgr::EMS_CLIENT, 1);
            return false;
        }
        return true;
    }
    if (!NET_DVR_ClientSetVideoEffect(handle, static_cast<DWORD>(brightness), static_cast<DWORD>(contrast),
                                      static_cast<DWORD>(saturation), static_cast<DWORD>(hue))) {
        const DWORD error = NET_DVR_GetLastError();
        ZUL_Debug("CRealStream::SetVideoEffect, NET_DVR_ClientSetVideoEffect failed, error code: %d.",
                  static_cast<int>(error));
        SetLastErrorCode(CErrorMgr::EMS_NETSDK, error);
        return false;
    }
    return true;
}

bool CRealStream::Run() {
    if (Now() - m_tLastData.load() >= kReconnectSeconds) {
        Disconnect();
        Connect(ZUL_Thread_GetSelfId());
    }
    return WaitForPeriod(kWatchdogPeriodMs);
}

bool CRealStream::Connect(uint64_t threadId) {
    int subModule = CErrorMgr::EMS_CLIENT;
    unsigned int code = 0;
    bool ok;
    {
        std::lock_guard<std::mutex> connect(m_mutexConnect);
        if (GetStreamHandle() != -1) {
            KELO_LOG(INF, "[tq][CRealStream::Connect]break connect, m_iStreamHandle != -1");
            return true;
        }
        ok = ConnectLocked(subModule, code);
        // Success or not, the next attempt waits a whole period.
        m_tLastData = Now();
    }
    if (ok) {
        NotifyObservers(StateConnected, threadId, 0, 0);
        return true;
    }
    SetLastErrorCode(static_cast<CErrorMgr::ErrorMgrSubModule>(subModule), code);
    NotifyObservers(StateConnectFailed, threadId, subModule, code);
    return false;
}

bool CRealStream::ConnectLocked(int& subModule, unsigned int& code) {
    char noMulticast[16] = {0};
    NET_DVR_CLIENTINFO info;
    std::memset(&info, 0, sizeof(info));
    info.lChannel = m_struParam.iChannel;
    // The top bit asks for the sub stream.
    info.lLinkMode = static_cast<LONG>(static_cast<DWORD>(m_struParam.iLinkMode) |
                                       (static_cast<DWORD>(m_struParam.iStreamType & 1) << 31));
    info.hPlayWnd = 0;
    info.sMultiCastIP = noMulticast;

    switch (m_struParam.iConnectType) {
        case RealStreamParam::ConnectSDK: {
            subModule = CErrorMgr::EMS_NETSDK;
            if (m_struParam.iUserID == -1) {
                KELO_LOG(ERR, "[tq][CRealStream::Connect]break connect, m_struParam.iUserID == -1");
                code = 0;
                return false;
            }
            const LONG handle =
                m_struParam.bZeroChannel
                    ? NET_DVR_ZeroStartPlay(m_struParam.iUserID, &info, &CRealStream::SdkDataCallBack, this, 1)
                    : NET_DVR_RealPlay_V30(m_struParam.iUserID, &info, &CRealStream::SdkDataCallBack, this, 1);
            if (handle == -1) {
                code = NET_DVR_GetLastError();
                KELO_LOG(ERR, "[tq][CRealStream::Connect]failed to start the live view, error code: %u, user id: %d",
                         code, m_struParam.iUserID);
                return false;
            }
            m_iStreamHandle = handle;
            return true;
        }
        case RealStreamParam::ConnectSMS: {
            subModule = CErrorMgr::EMS_SMS;
            const int session =
                TAVS_CreatePlayer(0, 0, &CRealStream::SmsDataCallBack, &CRealStream::SmsMessageCallBack, nullptr);
            const std::string url = MakeRtspURL(m_struParam);
            if (TAVS_OpenURL(session, url.c_str(), this) == -1) {
                KELO_LOG(ERR, "[tq][CRealStream::Connect]Failed to TAVS_CreatePlayerEx error: %d",
                         static_cast<int>(kSmsOpenFailed));
                TAVS_Destroy(session);
                code = kSmsOpenFailed;
                return false;
            }
            if (TAVS_Play(session) == -1) {
                TAVS_Stop(session);
                // The session is of no further use either way.
                TAVS_Destroy(session);
                code = 0;
                return false;
            }
            m_iStreamHandle = session;
            return true;
        }
        case RealStreamParam::ConnectPush: {
            subModule = CErrorMgr::EMS_NETSDK;
            NET_DVR_PREVIEW_REQUEST request;
            std::memset(&request, 0, sizeof(request));
            request.byStreamType = static_cast<BYTE>(m_struParam.iStreamType);
            request.byLinkMode = static_cast<BYTE>(m_struParam.iLinkMode);
            request.wPushCode = 10001;
            request.wPushReply = 10002;
            request.byPushMode = 1;
            request.byRes2 = 0;
            PushRegistry().With([this](std::map<int, CRealStream*>& registry) {
                registry[m_struParam.iUserID] = this;
                return true;
            });
            if (!NET_DVR_PreviewRequest(m_struParam.iUserID, m_struParam.iChannel, &request, 0)) {
                code = NET_DVR_GetLastError();
                KELO_LOG(ERR, "[tq][CRealStream::Connect]failed to NET_DVR_PreviewRequest, error code: %u, user id: %d",
                         code, m_struParam.iUserID);
                return false;
            }
            return true;
        }
        default:
            subModule = CErrorMgr::EMS_NETSDK;
            code = 0;
            return false;
    }
}

void CRealStream::Disconnect() {
    std::lock_guard<std::mutex> connect(m_mutexConnect);
    if (m_struParam.iConnectType == RealStreamParam::ConnectPush) {
        // Also while the answer is still awaited: a late answer must not
        // reach a stream that is gone.
        PushRegistry().With([this](std::map<int, CRealStream*>& registry) {
            const auto found = registry.find(m_struParam.iUserID);
            if (found != registry.end() && found->second == this) {
                registry.erase(found);
            }
            return true;
        });
    }
    const int handle = GetStreamHandle();
    if (handle == -1) {
        return;
    }
    switch (m_struParam.iConnectType) {
        case RealStreamParam::ConnectSMS:
            if (TAVS_Stop(handle) == -1) {
                KELO_LOG(ERR, "[tq][CRealStream::Disconnect]failed to TAVS_Stop, error code: %d", TAVS_GetLastError());
            }
            TAVS_Destroy(handle);
            break;
        case RealStreamParam::ConnectSDK:
            if (m_struParam.bZeroChannel ? !NET_DVR_ZeroStopPlay(handle) : !NET_DVR_StopRealPlay(handle)) {
                KELO_LOG(ERR, "[tq][CRealStream::Disconnect]failed to stop the live view, error code: %u",
                         NET_DVR_GetLastError());
            }
            break;
        default:
            if (!NET_DVR_StopRealPlay(handle)) {
                KELO_LOG(ERR, "[tq][CRealStream::Disconnect]failed to NET_DVR_StopRealPlay, error code: %u",
                         NET_DVR_GetLastError());
            }
            break;
    }
    {
        std::lock_guard<std::mutex> data(m_mutexData);
        std::memset(m_byStreamHead, 0, sizeof(m_byStreamHead));
    }
    m_iStreamHandle = -1;
}

void CRealStream::InputData(int handle, unsigned int type, const unsigned char* data, unsigned int length) {
    (void)handle;
    std::lock_guard<std::mutex> lock(m_mutexData);
    if (!m_vecNeedHead.empty() && HeadKnownLocked()) {
        for (CRealStreamImpl* taker : m_vecNeedHead) {
            taker->InputData(m_byStreamHead, kHeadSize, CRealStreamImpl::DataHeader);
        }
    }
    m_vecNeedHead.clear();
    if (type == CRealStreamImpl::DataHeader && length >= static_cast<unsigned>(kHeadSize) &&
        std::memcmp(data, m_byStreamHead, kHeadSize) != 0) {
        std::memcpy(m_byStreamHead, data, kHeadSize);
    }
    for (CRealStreamImpl* taker : m_vecTaker) {
        taker->InputData(data, length, static_cast<int>(type));
    }
    m_tLastData = Now();
}

void CRealStream::SdkDataCallBack(LONG handle, DWORD type, BYTE* buffer, DWORD size, void* user) {
    if (user != nullptr && buffer != nullptr) {
        static_cast<CRealStream*>(user)->InputData(static_cast<int>(handle), type, buffer, size);
    }
}

int CRealStream::SmsDataCallBack(int session, void* user, unsigned type, unsigned char* buffer, unsigned size) {
    if (user == nullptr || buffer == nullptr) {
        return 0;
    }
    try {
        static_cast<CRealStream*>(user)->InputData(
            session, type == TAVS_DATA_HEADER ? CRealStreamImpl::DataHeader : CRealStreamImpl::DataStream, buffer,
            size);
    } catch (...) {
        // A joiner's failure must not unwind into the library's thread.
    }
    return 0;
}

int CRealStream::SmsMessageCallBack(int, void*, int, void*) { return 0; }

LONG CRealStream::PreviewResponseCallBack(LONG userId, LONG handle, DWORD, void*) {
    return PushRegistry().With([userId, handle](std::map<int, CRealStream*>& registry) -> LONG {
        const auto found = registry.find(userId);
        if (found == registry.end() || found->second->GetStreamHandle() != -1) {
            return -1;
        }
        CRealStream* stream = found->second;
        stream->m_iStreamHandle = handle;
        NET_DVR_SetRealDataCallBack(handle, &CRealStream::SdkDataCallBack, stream);
        return 0;
    });
}

std::string CRealStream::MakeRtspURL(const RealStreamParam& param) {
    const bool dotted = param.strDevIP.find('.') != std::string::npos;
    const int channel = param.bZeroChannel ? 1000 : param.iChannel - 1;
    const std::string user = EncodeCredential(param.strUserName);
    const std::string password = EncodeCredential(param.strPassword);
    char url[kUrlBufferSize] = {0};
    std::snprintf(url, sizeof(url),
                  dotted ? "rtsp://%s:%ld/%s:%d:TAV-QM7100RX:%d:%d:%s:%s/av_stream"
                         : "rtsp://%s:%ld/[%s]:%d:TAV-QM7100RX:%d:%d:%s:%s/av_stream",
                  param.struSMS.Address, static_cast<long>(param.struSMS.Port), param.strDevIP.c_str(),
                  static_cast<int>(param.wDevPort), channel, param.iStreamType, user.c_str(), password.c_str());
    return std::string(url);
}

}  // namespace Kelo7310
