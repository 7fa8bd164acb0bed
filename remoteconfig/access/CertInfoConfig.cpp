#include "CertInfoConfig.h"

#include <cstring>

namespace YKConfig {

namespace {
constexpr DWORD kGetCert = 6147;
constexpr DWORD kCreateCert = 6138;
constexpr DWORD kRemoveCert = 6139;
}  // namespace

int CertInfoConfig::GetCertInfo(NET_DVR_CERT_PARAM* param, NET_DVR_CERT_INFO* info) {
    if (m_lUserID < 0 || !param || !info) {
        return 0;
    }
    param->dwSize = sizeof(NET_DVR_CERT_PARAM);
    DWORD status = 0;
    // Read aside: the caller's record changes only with a certificate read.
    NET_DVR_CERT_INFO read{};
    if (!NET_DVR_GetDeviceConfig(m_lUserID, kGetCert, 0, param, sizeof(NET_DVR_CERT_PARAM), &status, &read,
                                 sizeof(read))) {
        RecordSdkError();
        return 0;
    }
    if (RecordAnswer::TakeItem("NET_DVR_GetDeviceConfig", &status, 0, read) != 0) {
        return 0;
    }
    std::memcpy(static_cast<void*>(info), &read, sizeof(read));
    return 1;
}

int CertInfoConfig::CreateCert(int, NET_DVR_CERT_INFO* info) {
    return Control(kCreateCert, info, sizeof(NET_DVR_CERT_INFO));
}

int CertInfoConfig::RemoveCert(int, NET_DVR_CERT_PARAM* param) {
    return Control(kRemoveCert, param, sizeof(NET_DVR_CERT_PARAM));
}

int CertInfoConfig::Control(DWORD command, void* record, DWORD size) {
    if (m_lUserID < 0 || !record) {
        return 0;
    }
    if (!NET_DVR_RemoteControl(m_lUserID, command, record, size)) {
        RecordSdkError();
        return 0;
    }
    return 1;
}

}  // namespace YKConfig
