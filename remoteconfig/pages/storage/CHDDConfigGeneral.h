#ifndef YK_CONFIG_PAGES_STORAGE_CHDDCONFIGGENERAL_H
#define YK_CONFIG_PAGES_STORAGE_CHDDCONFIGGENERAL_H

#include <cstdint>
#include <memory>
#include <vector>

#include <QModelIndex>
#include <QString>

#include "CContextPage.h"
#include "XRNetSDK.h"
#include "storage/CHDDConfigRules.h"
#include "storage/CHDDFormatRun.h"
#include "storage/CHDDMountRules.h"

namespace YKConfig {

class Ui_HDDConfigGeneral;

class CDevConfigUnify;
class CDiskQuotaCfg;
class CHardDiskBaseInfo;
class CHDDDrawFrame;
class CHDDGroupAttribute;
class CWidgetTimer;

// The disk page of the device configuration window: the disks with their
// state, the disk operations (format, modify, delete invalid disks), disk
// sleep and the storage-mode selector.
class CHDDConfigGeneral : public CContextPage {
    Q_OBJECT

public:
    CHDDConfigGeneral(CDevConfigUnify* hub, QWidget* parent);
    ~CHDDConfigGeneral() override;

    // Loads the disks and shows them; 0 only when the disk reader cannot be
    // made.
    bool ShowWnd() override;
    // Ends a running format: the window calls it when it closes, so no
    // poll outlives the window and no format handle stays open. Always 1.
    int StopAction();

    void ControlDisplay_HDD();
    void ShowDeviceInfo_HDD(NET_DVR_HDCFG& disks, NET_DVR_WORKSTATE_V30& state);
    void ResizeHDDTreeColWidth();
    void DisconnectAllWidget();
    void ConnectAllWidget();
    void ShowHDDGroupDlg();
    // False when the sub-page is left disabled: quotas not supported, or its
    // read failed.
    bool ChangePagetoHDD_Quotas();
    bool ChangePageToDrawFrame();
    void FormatHDD();
    void UpdateHDDInfoAfterFormat(std::vector<int>& diskNumbers);
    void ResetHDGroupInfo(NET_DVR_HDCFG& disks, NET_DVR_HDGROUP_CFG_V40& groups);

    // Whether a format run polls now.
    bool Formatting() const;

signals:
    // A disk's format starts (true) or the run ends or stops (false).
    void SignalFormatHDD(bool bStart);
    void SignalNPORefresh();

public slots:
    void OnEnableHDDButton();
    void OnModifyHDD();
    void OnFormatHDD();
    void OnFormatOnTimer();
    void OnShowStorageMode(int iMode);
    void OnDeleteHDD();
    void OnClickMountBtn();
    void OnClickUnmountBtn();
    void OnGetItemStatus(QModelIndex index);
    void OnHeaderCheckStateChanged(int iState);
    void OnClickTable(QModelIndex index);
    void OnBackupLog();
    void OnUpdateDiskInfo();
    void OnClickNPlusOneBtn();
    void OnSleepStatusChanged(int state);
    void OnESATAminiSASConfig();
    void OnClickQuickConfigBtn();
    void OnQuickConfigResult(QString strRet);

private:
    CHDDConfigRules::SCapabilities Capabilities() const;
    int DeviceType() const;
    void InitialControls();
    void EndFormatRun();
    void CloseFormatHandle();
    void NextFormatDisk();
    void ShowFreshDisks(int refreshDisks, int refreshState);
    // The table's rows as the direct disk operations read them.
    std::vector<CHDDMountRules::SRow> OperationRows() const;
    // Shows the operation's report and reads the table again.
    void ReportDiskOperation(const std::vector<CHDDMountRules::SDisk>& disks, CHDDMountRules::EOperation operation);
    // A read of the page that failed: during a visit it waits for the
    // visit's one box, at any other time it is told at once.
    void TellReadFailure(const QString& name);

    // What a visit could not read, told together as it ends: the failure's
    // name (empty for the disk reader's texts, which name their records),
    // its text and the error it was told with.
    struct SReadFailure {
        QString name;
        QString text;
        uint64_t error = 0;
    };
    std::vector<SReadFailure>* m_pVisitFailures = nullptr;

    std::unique_ptr<Ui_HDDConfigGeneral> m_ui;
    int m_lFormatHandle = -1;
    CWidgetTimer* m_pFormatTimer = nullptr;
    CHDDFormatRun m_formatRun;
    // The storage modes' sub-pages, made by their openers on first choice
    // and then owned by the stacked widget; null until then.
    CHDDGroupAttribute* m_pHDDGroupAttribute = nullptr;
    CDiskQuotaCfg* m_pDiskQuotaCfg = nullptr;
    CHDDDrawFrame* m_pHDDDrawFrame = nullptr;
    std::unique_ptr<CHardDiskBaseInfo> m_pDiskInfo;
    int m_iRefresh = 0;
    CHDDConfigRules::STable m_table;
};

}  // namespace YKConfig

#endif
