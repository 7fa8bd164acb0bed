#include "CertInfoConfig.h"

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
    if (!NET_DVR_GetDeviceConfig(m_lUserID, kGetCert, 0, param, sizeof(NET_DVR_CERT_PARAM), &status, info,
                                 sizeof(NET_DVR_CERT_INFO))) {
        RecordSdkError();
        return 0;
    }
    return 1;
}

int CertInfoConfig::CreateCert(int, NET_DVR_CERT_INFO* info) {
    if (m_lUserID < 0 || !info) {
        return 0;
    }
    if (!NET_DVR_RemoteControl(m_lUserID, kCreateCert, info, sizeof(NET_DVR_CERT_INFO))) {
        RecordSdkError();
        return 0;
    }
    return 1;
}

int CertInfoConfig::RemoveCert(int, NET_DVR_CERT_PARAM* param) {
    if (m_lUserID < 0 || !param) {
        return 0;
    }
    if (!NET_DVR_RemoteControl(m_lUserID, kRemoveCert, param, sizeof(NET_DVR_CERT_PARAM))) {
        RecordSdkError();
        return 0;
    }
    return 1;
}

}  // namespace YKConfig
