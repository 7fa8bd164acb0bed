#ifndef YK_CONFIG_PAGES_STORAGE_CDEVICELOGBACKUP_H
#define YK_CONFIG_PAGES_STORAGE_CDEVICELOGBACKUP_H

#include <cstdint>
#include <memory>

#include "CPageContext.h"
#include "Public/Dialog/CBaseDialog.h"
#include "XRNetSDK.h"

class QCloseEvent;

namespace YKConfig {

class CWidgetTimer;
class IStorageSdkCalls;
class Ui_CDeviceLogBackup;

// Copies the device log from the recorder's chosen disks onto a backup
// device attached to it and shows the progress, asking the device every
// second. While a backup runs the dialog cannot be closed; the operator
// stops it, or it ends by itself.
class CDeviceLogBackup : public CBaseDialog {
    Q_OBJECT

public:
    explicit CDeviceLogBackup(QWidget* parent);
    // A backup still running is stopped: no handle outlives the dialog.
    ~CDeviceLogBackup() override;

    // The context of the page or window that made it.
    void SetPageContext(const CPageContext& context);
    const CPageContext& Context() const { return m_context; }

    void SetBackupLogInfo(int userId, NET_DVR_BACKUP_LOG_PARAM& param);
    // Loads the backup devices; false when none could be listed (the
    // reason was shown), and the caller does not run the dialog.
    bool ShowBackup();
    bool GetDiskInfo();
    bool GetDisSpace();
    void EnableUiOps(bool running);
    bool Running() const { return m_bBackuping; }

public slots:
    void OnStartBackup();
    void OnStopBackup();
    void OnBackupOnTimer();
    void OnDiskChange();
    void OnGetDiskInfo();
    void OnSlotSettings();
    void OnClose();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    IStorageSdkCalls& Sdk() const;
    void TakeSdkError() const;
    void ShowTitled(const QString& title, const QString& text);
    void ShowFreeSpace(const NET_DVR_DESC_NODE& node);
    void EndBackup();

    std::unique_ptr<Ui_CDeviceLogBackup> m_ui;
    int m_lUserID = -1;
    NET_DVR_BACKUP_LOG_PARAM m_struParam;
    std::unique_ptr<NET_DVR_DISKABILITY_LIST> m_pDiskList;
    int m_lBackupHandle = -1;
    bool m_bBackuping = false;
    CWidgetTimer* m_pTimer = nullptr;
    int m_iFreeSpace = 0;
    int64_t m_iLastAnswer = 0;
    CPageContext m_context;
};

}  // namespace YKConfig

#endif
