#ifndef YK_CONFIG_PAGES_STORAGE_CRAIDCONFIGDLG_H
#define YK_CONFIG_PAGES_STORAGE_CRAIDCONFIGDLG_H

#include <memory>
#include <vector>

#include <QItemSelection>
#include <QtGlobal>

#include "CContextPage.h"
#include "RAID.h"
#include "RecordSlot.h"
#include "XRNetSDK.h"
#include "storage/CRaidConfig.h"

namespace YKConfig {

class CDevConfigUnify;
class CWidgetTimer;
class Ui_CRaidConfigDlgClass;

// The RAID page of a recorder: the software RAID switch above four tabs
// (physical disks, arrays, virtual disks, the adapter). Every button acts
// on the device at once and reloads what it changed. The SDK's scan and
// unplug callbacks run on its threads and reach the page only through a
// token the page withdraws when it goes, so a late callback finds nothing.
// GUI thread.
class CRaidConfigDlg : public CContextPage, public CRaidConfig {
    Q_OBJECT

public:
    CRaidConfigDlg(void* hub, QWidget* parent);
    ~CRaidConfigDlg() override;

    // A visit of the page: the device's RAID document, then the software
    // RAID switch (or, without one, whether the device has an adapter at
    // all), the adapter's levels and the disk lists. The page is disabled
    // when the device has no RAID to show.
    void Visit();

    // ---- the steps of a visit ----
    void ClearRaidInfo();
    void ShowRaidInfo();
    void SetSupportRaidType(int mask);
    void SetDeviceX86NVR(bool x86);
    // Whether software RAID is on; an unreadable state shows its failure
    // and leaves the switch off and disabled.
    bool ShowSoftRaid();
    void SetDiskRaidVisiable(bool visible);

    bool GetPhysicalDiskInfo(tagNET_DVR_PHY_DISK_LIST& disks);
    bool GetArrayInfo(tagNET_DVR_ARRAY_LIST& arrays);
    bool GetVirtualDiskInfo(tagNET_DVR_VD_LIST& virtuals);
    bool GetAdapterInfo(tagNET_DVR_RAID_ADAPTER_INFO& adapter);
    bool GetArrayAllocInfo(int arrayNumber, tagNET_DVR_ARRAY_SPACE_ALLOC_INFO& space);
    void ShowPhysicalDiskTab();
    void ShowArrayTab();
    void ShowVirtualDiskTab();
    void ShowAdapterTab();
    void UpdatePhysicalDiskInfo();
    void UpdateArrayInfo();
    void UpdateVirtualDiskInfo();
    void UpdateAdapterInfo();
    void ClearAdapterInfo();
    void UpdatePhysicalDiskSelectInfo();
    void UpdateArraySelectInfo();
    void UpdateVirtualDiskSelectInfo();
    int GetPhysicalDiskSelectIndex() const;
    int GetArraySelectIndex() const;
    int GetVirtualDiskSelectIndex() const;
    void SetRaidAbility();
    // The targets of level code `level`; `targets` untouched without them.
    void GetMigrateType(int level, std::vector<int>& targets);
    QString GetUpgradeStatusStr(int state);

    static void RescanCallback(int handle, unsigned int state, void* user);
    static void UnplugSavelyCallback(int handle, unsigned int state, void* user);

    bool DiskRaidVisible() const { return m_bDiskRaidVisible; }
    bool DeviceX86NVR() const { return m_bX86; }
    int SupportRaidType() const { return m_iRaidTypes; }
    bool Busy() const { return m_iUpgradeHandle >= 0 || m_bRescanRunning || m_bUnplugRunning; }

    // The device's RAID capability, fetched again on every visit.
    RAID m_raidAbility;

signals:
    void RescanInfo(long dwState);
    void UnplugSavelyInfo(long dwState);

public slots:
    void OnClose();
    void OnTabWidgetChanged(int iTabIndex);
    void OnQuickConfigClick();
    void OnCreateArrayClick();
    void OnSetSpareClick();
    void OnPhysicalDiskSelectionChanged(const QItemSelection& selected, const QItemSelection& deselected);
    void OnRescan();
    void OnDeleteArray();
    void OnRebuildArray();
    void OnMigrateArray();
    void OnCreateVirtualDisk();
    void OnArraySelectionChanged(const QItemSelection& selected, const QItemSelection& deselected);
    void OnUnplugSavely();
    void OnFixVirtualDisk();
    void OnDeleteVirtualDisk();
    void OnVirtualDiskSelectionChanged(const QItemSelection& selected, const QItemSelection& deselected);
    void OnAutoRebuildStateChanged();
    void OnUpgradeClick();
    void OnUpgradeTimer();
    void OnBackgroundTaskChanged(int iIndex);
    void OnUnplugSavelyInfo(long dwState);
    void OnRescanInfo(long dwState);
    void OnRaidEnabled();

private:
    void Inform(const QString& text);
    void InformWithSdkError(const QString& text);
    void ShowLastError(const QString& prefix);
    void SetSwitchQuietly(bool ticked);
    // Quick Config, Create Array and Rescan.
    void SetBaseButtonsEnabled(bool enabled);
    // The dialog base's Confirm and Cancel.
    void SetBaseButtonsEnabledForUpgrade(bool enabled);
    void SetArrayButtonsEnabled(bool enabled);

    std::unique_ptr<Ui_CRaidConfigDlgClass> m_ui;
    int m_iRaidTypes = 0;
    tagNET_DVR_PHY_DISK_LIST m_struPhyDiskList;
    tagNET_DVR_ARRAY_LIST m_struArrayList;
    std::unique_ptr<tagNET_DVR_VD_LIST> m_pVirtualDiskList;
    bool m_bX86 = false;
    int m_iUpgradeHandle = -1;
    CWidgetTimer* m_pUpgradeTimer = nullptr;
    std::vector<int> m_vecRaidLevels;
    bool m_bRescanRunning = false;
    bool m_bUnplugRunning = false;
    tagNET_DVR_RAID_ADAPTER_INFO m_struAdapterInfo;
    tagNET_DVR_RAID_BTS_CFG m_struBtsCfg;
    bool m_bDiskRaidVisible = false;
    // The background task speed; a speed whose read failed is never
    // written back.
    CRecordSlot<RaidBTSConfig> m_speed{nullptr, -1};
    // What the SDK's callbacks carry instead of the page.
    quintptr m_callbackToken = 0;
};

}  // namespace YKConfig

#endif
