#ifndef YK_CONFIG_PAGES_STORAGE_CNFSSETTINGS_H
#define YK_CONFIG_PAGES_STORAGE_CNFSSETTINGS_H

#include "CBaseDlgWithBusiness.h"
#include "XRNetSDK.h"

namespace YKConfig {

// The network storage page: network disks, NAS and IP SAN.
class CNFSSettings : public CBaseDlgWithBusiness {
    Q_OBJECT

public:
    explicit CNFSSettings(QWidget* parent);

    // The limits: rows shown are `maxNetDisks` when it is 1 to 8, else the
    // NAS and IP SAN counts together, at most 8.
    void SetParams(unsigned maxNetDisks, unsigned nasCount, unsigned ipSanCount);
    // Fills the disk table; the IP SAN choice only with `ipSan`.
    void ShowNFSInfo(int ipSan);
    unsigned MaxNetDisks() const { return m_uMaxNetDisks; }
    unsigned NasCount() const { return m_uNasCount; }
    unsigned IpSanCount() const { return m_uIpSanCount; }
    int ShownIpSan() const { return m_iIpSan; }

    // The window fills it (config id 38).
    NET_DVR_NET_DISKCFG m_struNetDiskCfg{};

private:
    unsigned m_uMaxNetDisks = 0;
    unsigned m_uNasCount = 0;
    unsigned m_uIpSanCount = 0;
    int m_iIpSan = -1;
};

}  // namespace YKConfig

#endif
