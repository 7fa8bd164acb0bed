#include "AbilitySDKGetter.h"

#include "CYKRemErrorCode.h"
#include "XRNetSDK.h"
#include "Zul.h"

#include <cstring>
#include <string>
#include <vector>

namespace YKConfig {

namespace {

constexpr uint32_t kSdkLoopFirstSize = 16384;  // also the step
constexpr int kSdkLoopAttempts = 100;
constexpr unsigned int kSdkBufferTooSmall = 43;

// How a looped kind asks and what its failure does.
struct SSdkLoopedKind {
    uint32_t type;
    const char* request;      // null: none
    bool countTerminator;     // the request length includes its zero
    const char* failureName;  // null: no failure line
    bool recordFailure;
};

const SSdkLoopedKind& SdkLoopedKind(AbilityGetter::Kind kind) {
    static const SSdkLoopedKind kKinds[] = {
        {16, "<SerialAbility version=\"2.0\"></SerialAbility>", true, "GetSerialAbility", false},
        {13, "<NetAppAbility version=\"2.0\"></NetAppAbility>", false, nullptr, false},
        {17, "<AlarmHostAbility version=\"2.0\"></AlarmHostAbility>", true, "GetAlarmHostAbility", false},
        {17, "<RecordAbility version=\"2.0\"></RecordAbility>", false, nullptr, false},
        {17, "<EventAbility version=\"2.0\"><channelNO>1</channelNO></EventAbility>", false, nullptr, false},
        {17, "<NPlusOneAbility version=\"2.0\"></NPlusOneAbility>", false, nullptr, true},
        {17, "<IPAccessConfigFileAbility version=\"2.0\"></IPAccessConfigFileAbility>", false, nullptr, true},
        {17, "<HardDiskAbility version=\"2.0\"></HardDiskAbility>", false, nullptr, true},
        {12, "<UserAbility version=\"2.0\"></UserAbility>", false, nullptr, true},
        {17, "<CVRAbility version=\"2.0\"></CVRAbility>", false, nullptr, true},
        {7, nullptr, false, nullptr, true},
        {17, "<RemoteControlAbility version=\"2.0\"><channelNO>1</channelNO></RemoteControlAbility>", false, nullptr,
         true},
        {609, nullptr, false, nullptr, true},
    };
    return kKinds[kind - AbilityGetter::SERIAL];
}

void SdkFailureLine(const char* name, int userID, unsigned int error) {
    ZUL_OutputDebug("failure to CCapabilityApp::%s, userID = [%d], error code = [%d]", name, userID,
                    static_cast<int>(error));
}

void SdkRecord(unsigned int error) {
    CYKRemErrorCode::GetInstance()->SetYKRemInterLastError(1, static_cast<int>(error));
}

}  // namespace

AbilitySDKGetter::AbilitySDKGetter() {
    if (FixedMissing()) {
        CYKRemErrorCode::GetInstance()->SetYKRemInterLastError(0, CYKRemErrorCode::NoMemory);
    }
}

bool AbilitySDKGetter::Initialize(int userID) {
    if (m_initialized) {
        return true;
    }
    if (userID < 0) {
        return false;
    }
    m_userID = userID;
    bool all = ReadCamera();
    all = ReadFixed(BASIC, 1, false) && all;
    all = ReadFixed(NETWORK, 2, true) && all;
    for (int kind = SERIAL; kind < KIND_COUNT; ++kind) {
        all = ReadLooped(static_cast<Kind>(kind)) && all;
    }
    m_initialized = all;
    return all;
}

bool AbilitySDKGetter::ReadCamera() {
    char* buffer = Fixed(CAMERA);
    if (m_userID < 0 || buffer == nullptr) {
        return false;
    }
    char request[] = "<CAMERAPARA><ChannelNumber>1</ChannelNumber></CAMERAPARA>";
    if (NET_DVR_GetDeviceAbility(m_userID, 9, request, static_cast<DWORD>(std::strlen(request)), buffer,
                                 kFixedBufferSize) ||
        NET_DVR_GetDeviceAbility(m_userID, 5, nullptr, 0, buffer, kFixedBufferSize)) {
        return true;
    }
    const unsigned int error = NET_DVR_GetLastError();
    if (IsNotSupportErrorCode(static_cast<int>(error))) {
        buffer[0] = '\0';
        return true;
    }
    SdkRecord(error);
    return false;
}

bool AbilitySDKGetter::ReadFixed(Kind kind, uint32_t type, bool notSupportedIsEmpty) {
    char* buffer = Fixed(kind);
    if (buffer == nullptr) {
        return false;
    }
    if (NET_DVR_GetDeviceAbility(m_userID, type, nullptr, 0, buffer, kFixedBufferSize)) {
        return true;
    }
    const unsigned int error = NET_DVR_GetLastError();
    if (notSupportedIsEmpty && IsNotSupportErrorCode(static_cast<int>(error))) {
        buffer[0] = '\0';
        return true;
    }
    SdkRecord(error);
    return false;
}

bool AbilitySDKGetter::ReadLooped(Kind kind) {
    const SSdkLoopedKind& how = SdkLoopedKind(kind);
    std::string request = how.request != nullptr ? how.request : "";
    char* text = how.request != nullptr ? &request[0] : nullptr;
    const DWORD length =
        how.request != nullptr ? static_cast<DWORD>(request.size() + (how.countTerminator ? 1 : 0)) : 0;
    uint32_t size = kSdkLoopFirstSize;
    unsigned int error = kSdkBufferTooSmall;
    for (int attempt = 1; attempt <= kSdkLoopAttempts; ++attempt, size += kSdkLoopFirstSize) {
        // One more byte than the device is offered: the kept text always
        // ends in a zero, also when the answer fills the buffer.
        std::vector<char> buffer(size + 1);
        if (NET_DVR_GetDeviceAbility(m_userID, how.type, text, length, buffer.data(), size)) {
            SetText(kind, std::string(buffer.data()));
            return true;
        }
        error = NET_DVR_GetLastError();
        if (error != kSdkBufferTooSmall) {
            break;
        }
    }
    if (how.failureName != nullptr) {
        SdkFailureLine(how.failureName, m_userID, error);
    }
    if (error != kSdkBufferTooSmall && IsNotSupportErrorCode(static_cast<int>(error))) {
        SetText(kind, std::string());
        return true;
    }
    if (how.recordFailure) {
        SdkRecord(error);
    }
    return false;
}

}  // namespace YKConfig
