#ifndef KELO_UI_CNVRCONFIG_H
#define KELO_UI_CNVRCONFIG_H

#include <QItemSelection>
#include <QList>
#include <QModelIndex>
#include <QString>

#include <memory>
#include <vector>

#include "ServerManage/CNVRConfigPages.h"
#include "ServerManage/CNVRConfigSession.h"
#include "ServerManage/CNVRDisksPage.h"
#include "Public/CNVRRecordCopy.h"
#include "ServerManage/NetAdvanceInfo.h"
#include "Public/Dialog/CBaseDialog.h"
#include "Public/Dialog/ProgressInfo.h"
#include "Public/Table/CTreeViewItem.h"
#include "XRNetSDK.h"

class CNVRChannelsPage;
class CNVRConfigNotices;
class CNVRExceptionPage;
class CNVRFilesPage;
class CNVRGeneralPage;
class CNVRLogPage;
class CNVRNetworkPage;
class CNVRSchedulePage;
class CNVRUsersPage;
class QEvent;
class QKeyEvent;
class RemoteFileSearchThread;
class RemoteLogSearchThread;

namespace KeloUiForMac {
class Ui_NVRWndConfig;
}

// The configuration window of one logged-in storage server: ten pages, each
// read from the server on its first visit and kept as a working copy (what
// the page shows and edits) and a device copy (what the server holds as far
// as the window knows). Save checks the visited pages, collects their fields
// and writes back only the records whose copies differ, in a fixed order,
// with one report; closing asks about unsaved changes.
//
// The opener builds it, sets the caption and the login id, calls
// ShowDeviceInfo() and runs it with RunModal() only when that succeeded.
// Everything runs on the GUI thread and every server call blocks it; the two
// search threads hand their rows over through events posted to the window.
//
// The window is the frame: navigation, Save and its report, close, reboot
// and factory restore. Each page is a plain class of its own over the shared
// form and the session (CNVRGeneralPage, CNVRChannelsPage, ...); the slots
// below stay as the window's interface and forward to them.
class CNVRConfig : public CBaseDialog, public CNVRConfigPages {
    Q_OBJECT

public:
    static constexpr int kScheduleChannels = CNVRConfigSession::kScheduleChannels;
    static constexpr int kFormatPollMs = CNVRDisksPage::kFormatPollMs;
    static constexpr int kFormatGiveUpMs = CNVRDisksPage::kFormatGiveUpMs;

    explicit CNVRConfig(QWidget* parent);
    ~CNVRConfig() override;

    void SetLoginID(int loginId) { m_session.loginId = loginId; }
    int GetLoginID() const { return m_session.loginId; }

    // Runs the window modally through the modal seam; its exec() result.
    int RunModal();

    KeloUiForMac::Ui_NVRWndConfig* Form() const { return m_ui.get(); }

    // Whether a page has been shown once (page 0 always counts as shown).
    bool IsVisited(int page) const;
    int GetSaveResult(SaveItem item) const { return m_session.saveResults[item]; }
    bool IsRebootNeeded() const { return m_session.needReboot; }
    bool IsFormatting() const;

    // The records the pages read, for tests.
    CNVRRecordCopy<NET_DVR_DEVICECFG_V40>& DeviceRecord() { return m_session.deviceCfg; }
    CNVRRecordCopy<NET_DVR_IPPARACFG_V40>& IpChannelRecord() { return m_session.ipParaCfg; }
    CNVRRecordCopy<NET_DVR_NETCFG_V30>& NetworkRecord() { return m_session.netCfg; }
    CNVRRecordCopy<NET_DVR_NTPPARA>& NtpRecord() { return m_session.ntpCfg; }
    CNVRRecordCopy<NET_DVR_DDNSPARA_V30>& DdnsRecord() { return m_session.ddnsCfg; }
    CNVRRecordCopy<NET_DVR_USER_V30>& UserRecord() { return m_session.userCfg; }
    CNVRRecordCopy<NET_DVR_HDCFG>& DiskRecord() { return m_session.hdCfg; }
    CNVRRecordCopy<NET_DVR_HDGROUP_CFG>& DiskGroupRecord() { return m_session.hdGroupCfg; }
    CNVRRecordCopy<NET_DVR_EXCEPTION_V30>& ExceptionRecord() { return m_session.exceptionCfg; }
    CNVRRecordCopy<NET_DVR_RECORD_V30>& ScheduleRecord(int channelIndex) { return m_session.recordCfg[channelIndex]; }
    NetAdvanceInfo& AdvanceRecord() { return m_session.advanceInfo; }
    int CurrentExceptionType() const { return m_session.exceptionType; }
    RemoteFileSearchThread& FileSearchThread();
    RemoteLogSearchThread& LogSearchThread();

signals:
    void SetProgressChanged(ProgressInfo info);

public slots:
    // ---- frame ----
    bool ShowDeviceInfo();
    bool GetFirstDeviceConfig();
    void InitialMembers();
    void InitialControls();
    void ClickDeviceConfigSlot(int row);
    void ClickSaveBtn();
    bool CheckValueValid();
    void SetDeviceInfo();
    void SaveDeviceInfo();
    void CheckSaveState();
    void OnClose();
    QString GetNVRName() const;

    // ---- status and general ----
    int GetDeviceConfigV40(NET_DVR_DEVICECFG_V40& record);
    int SetDeviceConfigV40(NET_DVR_DEVICECFG_V40& record);
    void ShowDeviceInfo_Status();
    void ShowDeviceInfo_General();
    bool ChangePagetoGeneral();
    bool GetDeviceConfig_General();
    void SetDeviceInfo_General();
    void SaveDeviceInfo_General();

    // ---- channels ----
    void ShowDeviceInfo_Channel();
    bool ChangePagetoChannel();
    bool GetDeviceConfig_Channel();
    void SetDeviceInfo_Channel();
    void AddIPC();
    void DeleteIPC();
    void SlotDigitalSelectionChanged(const QItemSelection& selected, const QItemSelection& deselected);
    QString GetIPCListSelectItemInfo();
    void SaveDeviceInfo_Channel();
    void ShowIPCInfo();

    // ---- schedule ----
    bool ChangePagetoSchedule();
    bool GetDeviceConfig_Schedule();
    void ShowDeviceInfo_Schedule();
    void GetChannelSchedule();
    void OnShowRecordTempNVR();
    void ClickedCopytoBtn();
    void SetDeviceInfo_Schedule();
    void SaveDeviceInfo_Schedule();

    // ---- network ----
    bool ChangePagetoNetwork();
    void ShowDeviceInfo_Network();
    void SetDeviceInfo_Network();
    void SaveDeviceInfo_Network();
    void ShowNTPSettingsDlg();
    void ShowDDNSSettingsDlg();
    void ShowAdvanceSettingsDlg();

    // ---- users ----
    bool ChangePagetoUser();
    void ShowDeviceInfo_User();
    void AddRemoteUser();
    void ModifyRemoteUser();
    void DeleteRemoteUser();
    void OnDoubleClicked(const QModelIndex& index);
    void OnSelectionChanged(const QItemSelection& selected, const QItemSelection& deselected);
    void SetDeviceInfo_User();
    void SaveDeviceInfo_User();

    // ---- hard disks ----
    bool ChangePagetoHDD();
    bool GetDeviceConfig_HDD();
    void ShowDeviceInfo_HDD();
    void FormatHDD();
    void FormatSignalHDD();
    void FormatOnTimer();
    void UpdateHDDInfoAfterFormat(std::vector<int>& disks);
    void SetDeviceInfo_HDD();
    void SaveDeviceInfo_HDD();

    // ---- exceptions ----
    bool ChangePagetoException();
    void ShowDeviceInfo_Exception();
    void GetExceptionType(int index);
    void SetDeviceInfo_Exception();
    void SaveDeviceInfo_Exception();

    // ---- reboot and factory restore ----
    void RebootDevice();
    void ResetDevice();

    // ---- record files ----
    bool ChangePagetoFiles();
    bool GetDeviceConfig_Files();
    void ShowDeviceInfo_File();
    void QueryRemoteFile();
    void OnSetFileInfoToView(QList<CTreeViewItem*> rows, int delivered, int total);
    void OnSetFileInfoNullToView();
    void OnCancelFindFile();
    void OnRecordFileListClick(const QModelIndex& index);

    // ---- log ----
    void InitMainLogType();
    void AddMainLogTypeItem(QString text, int mainType);
    void MainTypeChange();
    void QueryModeChange();
    bool ChangePagetoLog();
    bool GetDeviceConfig_Log();
    void ShowDeviceInfo_Log();
    void QueryRemoteLog();
    void OnSetLogInfoToView(QList<CTreeViewItem*> rows, int delivered, int total);
    void OnSetLogInfoNullToView();
    void OnCancelFindLog();

protected:
    void customEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    // Shows a check's message at its field and brings its page forward.
    void RefuseField(QWidget* field, const QString& message, int page);
    // Reboots after a question was confirmed and reports the outcome.
    void DoReboot();
    void StopSearchThreads();
    void ConnectForm();

    std::unique_ptr<KeloUiForMac::Ui_NVRWndConfig> m_ui;
    CNVRConfigSession m_session;
    std::unique_ptr<CNVRConfigNotices> m_notices;
    std::unique_ptr<CNVRGeneralPage> m_general;
    std::unique_ptr<CNVRChannelsPage> m_channels;
    std::unique_ptr<CNVRSchedulePage> m_schedule;
    std::unique_ptr<CNVRNetworkPage> m_network;
    std::unique_ptr<CNVRUsersPage> m_users;
    std::unique_ptr<CNVRDisksPage> m_disks;
    std::unique_ptr<CNVRExceptionPage> m_exception;
    std::unique_ptr<CNVRFilesPage> m_files;
    std::unique_ptr<CNVRLogPage> m_log;
};

#endif
