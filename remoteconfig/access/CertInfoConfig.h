#ifndef YK_CONFIG_ACCESS_CERTINFOCONFIG_H
#define YK_CONFIG_ACCESS_CERTINFOCONFIG_H

#include "AbstractDeviceConfig.h"

namespace YKConfig {

// The device's HTTPS certificate. It is no cached setting: GetConfig and
// UpdateToDevice always fail, and the page works with the three certificate
// operations, whose records are passed through and never logged.
class CertInfoConfig : public AbstractDeviceConfig<NET_DVR_CERT_INFO> {
public:
    int GetStruFromDev() override { return 0; }
    int SaveStruToDev() override { return 0; }

    // Sets the size word of `param`; 0 without a login or with a null record,
    // and when the device refused the certificate's item or sent part of it
    // (its error recorded, `info` left as it was).
    int GetCertInfo(NET_DVR_CERT_PARAM* param, NET_DVR_CERT_INFO* info);
    int CreateCert(int, NET_DVR_CERT_INFO* info);
    int RemoveCert(int, NET_DVR_CERT_PARAM* param);

private:
    // A certificate command with its record; 0 without a login or a record.
    int Control(DWORD command, void* record, DWORD size);
};

}  // namespace YKConfig

#endif
