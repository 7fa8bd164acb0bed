#ifndef YK_CONFIG_PAGES_STORAGE_CDISKQUOTACFG_H
#define YK_CONFIG_PAGES_STORAGE_CDISKQUOTACFG_H

#include <cstdint>
#include <memory>

#include "CContextPage.h"
#include "XRNetSDK.h"
#include "storage/CDiskQuotaCfgRules.h"

class QKeyEvent;

namespace YKConfig {

class CHardDiskBaseInfo;
class Ui_CDiskQuotaCfgClass;

// The quota sub-page of the disk page: per camera the space its
// recordings and pictures may fill, in GB or, on devices that say so, in
// percent. Apply checks the sum against the disks, sends every changed
// camera and, when the device stores another way, switches it to quotas
// with a reboot question.
class CDiskQuotaCfg : public CContextPage {
    Q_OBJECT

public:
    using SQuotaTable = CDiskQuotaCfgRules::SQuotaTable;

    explicit CDiskQuotaCfg(QWidget* parent);
    ~CDiskQuotaCfg() override;

    bool ShowWnd() override { return ShowWnd(0) != 0; }
    // 1 when every quota was read and shown, 0 after a read failure (its
    // text shown).
    int ShowWnd(int refresh);
    // The disk page's reader of the disks, not owned.
    void SetHardDiskInfo(CHardDiskBaseInfo* disks) { m_pDiskInfo = disks; }

    void SetQuotaInfo(const SQuotaTable& quotas, const NET_DVR_IPPARACFG_V40* ip, uint8_t analogCount);
    void GetQuotaInfo(SQuotaTable& quotas) const { quotas = m_working; }
    float GetTotalSpace() const;
    void ShowChannelQuotaInfo(int index);
    int GetChannelIndex(int row) const;
    int GetComboIndex(int index) const;
    static void GetOneChannelQuotaSize(const NET_DVR_DISK_QUOTA_CFG& quota, int64_t& recordGB, int64_t& pictureGB);

public slots:
    void OnChannelCmbChanged(int iIndex);
    void OnSaveQuotaCfg();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    bool QuotaRatio() const;
    int NotSupportDiskQuota() const;
    void InitControl();
    void ShowQuotaInfo(const NET_DVR_DISK_QUOTA_CFG& quota);
    void SavePreChannelQuotaInfo();
    bool CheckParam() const;
    void ApplyCapabilities();
    const NET_DVR_IPPARACFG_V40* IpParameters() const { return m_bHasIpParameters ? &m_struIPParaCfgV40 : nullptr; }

    std::unique_ptr<Ui_CDiskQuotaCfgClass> m_ui;
    CHardDiskBaseInfo* m_pDiskInfo = nullptr;
    uint8_t m_byAnalogChanNum = 0;
    NET_DVR_IPPARACFG_V40 m_struIPParaCfgV40;
    bool m_bHasIpParameters = false;
    SQuotaTable m_working;
    SQuotaTable m_device;
    int m_iCurrentChannel = -1;
    int64_t m_iTotalSpace = 0;
};

}  // namespace YKConfig

#endif
