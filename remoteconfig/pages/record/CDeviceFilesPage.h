#ifndef YK_CONFIG_PAGES_RECORD_CDEVICEFILESPAGE_H
#define YK_CONFIG_PAGES_RECORD_CDEVICEFILESPAGE_H

#include <functional>
#include <map>
#include <memory>
#include <vector>

#include <QCoreApplication>
#include <QList>
#include <QString>

#include "CContextPage.h"
#include "CPageContext.h"
#include "ChannelListRules.h"
#include "Public/Dialog/ProgressInfo.h"
#include "Public/Table/CTreeViewItem.h"
#include "Public/Table/RemoteFileEvent.h"
#include "Public/Table/RemoteSnapshotEvent.h"
#include "XRNetSDK.h"
#include "record/CFileSearchPanel.h"
#include "record/DeviceFilesRules.h"
#include "record/RemoteFileSearchThread.h"
#include "record/RemoteSnapshotSearchThread.h"

class QEvent;
class QWidget;

namespace YKConfig {

class CProgress;
class CTableView;
class CWidgetTimer;
class ChaseDialog;
class Ui_DeviceFilesPage;

// The device window's files page: the channel lists of its two halves, the
// record and picture searches delivered page by page, the N+1 machine list,
// and the downloads and backups of the ticked rows. It keeps no record of
// its own: it reads what each search and list needs when asked. The
// workers' pages arrive as events of the page. Its texts keep the device
// window's translation context, where the page was first built.
class CDeviceFilesPage : public CContextPage {
    Q_DECLARE_TR_FUNCTIONS(YKConfig::CDeviceConfig)

public:
    // The rows the device decides: snapshot half (1 shown), backup button,
    // lock filter and status column.
    struct SRows {
        int snapshot = 0;
        bool backup = true;
        bool lockFilter = true;
        bool statusColumn = true;
    };
    // What the page asks of its window: its progress signal (emitted, and
    // followed by a progress dialog whose cancel runs the given step), its
    // stop of the busy dialog, the device type and login, and its report
    // of the last error.
    struct SHost {
        std::function<void(ProgressInfo)> progressChanged;
        std::function<void(CProgress&, std::function<void()> cancel)> follow;
        std::function<void()> stopChase;
        std::function<void(ChaseDialog&)> followStop;
        std::function<int()> deviceType;
        std::function<int()> loginId;
        std::function<void()> readError;
    };
    explicit CDeviceFilesPage(QWidget* parent);
    ~CDeviceFilesPage() override;

    // What the hosting window lends; `pollTimer` polls the N+1 machine
    // session. Until it is set the page follows no progress and lists no
    // machine.
    void SetHost(SHost host, CWidgetTimer* pollTimer);
    void SetPageContext(const CPageContext& context) override;
    // A visit: Visit().
    bool ShowWnd() override;
    // Running searches are stopped and joined, before the hub they read
    // through goes.
    void StopSearches();
    // Every visit empties both tables; the first of a login fills the
    // channel lists.
    void Visit();
    void Refresh();
    void Reset() { m_bFileNeedRefresh = true; }

    void InitDisplaySnapshotFile(int snapshot);
    void ShowFileBackupAndLock(bool backup, bool lockFilter, bool statusColumn);
    void ShowDeviceInfo_File();
    void ClearTableView();

    void OnInitNPlusOneFile();
    void OnTimeOutToSearch();
    void QueryRemoteFile();
    void OnCancelFindFile();
    void OnSetFileInfoToView(QList<CTreeViewItem*> listItems, int iCurrent, int iTotal);
    void TakeFilePage(RemoteFileEvent& rows);
    void OnSetFileInfoNullToView();
    void OnNoRightSearchToView();
    // The device refused to hand over what it found: a failure, named with
    // the device's reason, not an empty result.
    void OnSetFileInfoFailedToView(int error);
    void OnCheckBoxBackup(int iState);
    void OnNPlusOneFileCheckBox(int iState);
    void OnRecordFileRadioClick();
    void OnSnapshotFileRadioClick();
    void OnSnapshotSearchClick();
    void OnSetSnapshotInfo(QList<CTreeViewItem*> listItems, int iCurrent, int iTotal);
    void TakeSnapshotPage(RemoteSnapshotEvent& rows);
    void OnSnapshotSearchException(int iExceptionType);
    void OnCancelSearchSnapshot();
    void BackupFile();
    void OnDownloadFile();
    void DownloadFile();
    void DownloadSnapShot();
    // The ticked rows handed to the backup dialog; the snapshot half only
    // where the device type backs pictures up.
    void BackupRecordFile();
    void BackupSnapshotFile();

    const SRows& Rows() const { return m_fileRows; }
    const std::map<int, DeviceFilesRules::Guid>& NPlusOneGuids() const { return m_mapNPOGuid; }
    RemoteFileSearchThread& FileSearchThread() { return m_RemoteFileSearchThread; }
    RemoteSnapshotSearchThread& SnapshotSearchThread() { return m_RemoteSnapshotSearchThread; }
    const QString& DownloadPath() const { return m_strDownloadPath; }
    Ui_DeviceFilesPage* Form() const { return m_ui.get(); }

protected:
    void customEvent(QEvent* event) override;

private:
    CFileSearchPanel::SHost PanelHost();
    void ClearFileTable();
    void ClearSnapshotTable();
    // The "Traversing Virtual Plane" picture type follows the event
    // capability of the bound login.
    void OfferTraversingPlaneType();
    bool SnapshotBackupSupported() const;
    // The channel lists' failed read, once, with its own error.
    void TellListsUnread();
    // The form's texts, in the translation context the window's form gave
    // them.
    void TranslateForm();

    std::unique_ptr<Ui_DeviceFilesPage> m_ui;
    CWidgetTimer* m_pollTimer = nullptr;
    SHost m_host;
    CPageContext m_context;
    SRows m_fileRows;
    // The record and the picture half, each holding what a search delivered
    // until it is worth a layout.
    CFileSearchPanel m_filePanel;
    CFileSearchPanel m_snapshotPanel;
    QString m_strDownloadPath;
    bool m_bFileNeedRefresh = true;
    // The first read the channel lists were filled without, until a visit
    // tells it.
    ChannelListRules::SUnread m_listsUnread;
    int m_iNPOSearchHandle = -1;
    std::vector<NET_DVR_N_PLUS_ONE_DEVICE_INFO> m_vecNPOMachine;
    std::map<int, DeviceFilesRules::Guid> m_mapNPOGuid;
    // Last, so that they are stopped and joined before the rest goes.
    RemoteFileSearchThread m_RemoteFileSearchThread;
    RemoteSnapshotSearchThread m_RemoteSnapshotSearchThread;
};

}  // namespace YKConfig

#endif
