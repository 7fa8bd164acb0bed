#ifndef YK_CONFIG_PAGES_IPC_CDEVICECHANNELSPAGE_H
#define YK_CONFIG_PAGES_IPC_CDEVICECHANNELSPAGE_H

#include <cstdint>
#include <functional>
#include <list>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include <QCoreApplication>
#include <QItemSelection>
#include <QModelIndex>
#include <QString>

#include "CRecordPage.h"
#include "DynChannelAbility.h"
#include "GetAccessDeviceChannelAbility.h"
#include "RecordSlot.h"
#include "XRNetSDK.h"
#include "ipc/CPagedChannelList.h"
#include "ipc/IPChannelPageRules.h"

class QPushButton;
class QWidget;

namespace YKConfig {

class CIPCParameter;
class ConfigWithDevThread;
class Ui_DeviceWndConfig;

// The device window's channels page: the analog channels and the IP
// channels of every group, read group by group through their slots (a
// group that was not read is never written), the IP camera dialogs, and on a
// recorder of the paged type the background reader that collects the IP
// channels group by group. Group 0 is the page's record: its failed read is
// told once and leaves Apply off. It stands in the window's stack in place
// of the form's page, over the form's widgets; the window keeps the
// controls' connections to its given slots, its ability tables, the save
// results and the reboot close.
class CDeviceChannelsPage : public CRecordPage {
    Q_OBJECT

public:
    // What the page asks of its window.
    struct SHost {
        std::function<int()> deviceType;
        std::function<int()> loginId;
        std::function<void(const QString& record)> readError;
        std::function<void(const QString& record)> saveError;
        // A failed save of the page, as the window's result handling tells it.
        std::function<void()> saveFailed;
        // The close after a change that reboots the device.
        std::function<void()> closeRebooted;
        // The visit again, under the window's header.
        std::function<void()> revisit;
        // Whether the window told at its open of IP parameters no recorder
        // holds (it could read them then).
        std::function<bool()> ipParametersTold;
        // The window's per-channel abilities and the channels that choose a
        // network card, and its copy of the channel access ability.
        const std::map<int, DynChannelAbility>* abilities = nullptr;
        const std::list<int>* nicSelectChannels = nullptr;
        GetAccessDeviceChannelAbility* access = nullptr;
    };
    // The dialogs are the window's children.
    CDeviceChannelsPage(QWidget* window, Ui_DeviceWndConfig& ui, SHost host);
    ~CDeviceChannelsPage() override;

    // The window's visit: the buttons and columns the device offers, then
    // the fill its type asks for.
    void Visit();
    // The fill for the window's device type; true when group 0 was read.
    bool ShowWnd() override;
    // A new login: the reads of the last fill are forgotten.
    void Reset();
    void StopReader();

    // The fill of both lists, and the paged fill of a type-203 recorder.
    void ShowDeviceInfo_Channel();
    void ShowDVRInfo_Channel();
    // From the state button (a dialog of every camera's state) or from a
    // fill (the states into the list).
    void OnIPCState(bool fromButton);
    void OnRefreshIPCamera();
    void ApplyChannelButtons(QItemSelection selected);
    void OnClickIPChan(QModelIndex miIndex);
    void OnClickApplyChannel();
    void OnGetIPParaChannel(int iState, int iGroup);
    void OnCVRPageChanged(int iValue);
    void AddIPC();
    void ModifyIPC();
    void DeleteIPC();
    void OnShowIPCConfig();
    void OnShowIPCPasswordCfg();
    void OnShowCustomProCfg();
    void OnActivedIPC();

    const std::vector<int>& FoundChannels() const { return m_paged.FoundChannels(); }
    ConfigWithDevThread* Reader() const { return m_paged.Reader(); }

    // The device channel number of IP channel index 0; 1 when unreadable.
    int StartDigitalChannel();

protected:
    void ShowForm() override;
    // The lists hold no form of their own to check: what Apply writes is
    // what the dialogs and the analog boxes left in the groups.
    SPageRefusal FormFromWidgets() override { return {}; }
    QString ReadFailureName() const override { return tr("IP channel parameters"); }
    QPushButton* ApplyButton() override;
    QWidget* ReportParent() override { return m_window; }
    SPageSent SendSlots() override;
    // The window reports the outcome and asks its own reboot question.
    bool AfterSend(bool) override { return true; }
    // A device refusing the groups is told like any failed read.
    bool ReportsLackingAsFailure() const override { return true; }

private:
    // Runs one fill: the lists emptied, group 0 read (and told once when it
    // fails), then the rest shown.
    bool Fill(bool paged);
    void FillAll();
    // What the device offers on a visit: the state button, the access
    // ability, the security column and the activation button.
    void ShowOffers();
    // The paged fill after group 0's read: the columns, the page box and
    // the reader that collects the other groups.
    void FillPaged(bool groupRead);
    // Whether the ability of the start channel offers the camera upgrade.
    bool IPCStateOffered(int startChannel) const;
    // The slot of IP channel group `group` for the current fill.
    CRecordSlot<IPPramWithGroupConfig>& GroupSlot(int group);
    // Reads group `group` of the IP channels (cached) into `record`, zeroed
    // first; false when the read failed. A fill's first failure keeps its
    // error for the one report after the fill.
    bool ReadFillGroup(int group, NET_DVR_IPPARACFG_V40& record);
    // The same read for a dialog or a button, whose failure is named at once.
    bool ReadChannelGroup(int group, NET_DVR_IPPARACFG_V40& record);
    bool ReadChannelGroupCount(int& groups);
    // Keeps the first failed read of a fill, with the setting it names, for
    // the one report after the fill.
    void KeepFillFailure(const QString& setting);
    void ReportChannelReadFailure();
    // Empties the IP list; nothing is selected afterwards.
    void ClearIPChannelList();
    // Writes the changed groups that were read; false when one failed.
    bool WriteChannelGroups(bool pagedDevice);
    void ReportChannelSaveFailure();
    // "Get <setting> failed." or "Save <setting> failed." for a channel no
    // device channel number holds, with no error code.
    void TellUnnumbered(const QString& setting, bool get);
    void ReloadChannelsAfterApply();
    // The IP channel index of the list's current row; false (with the debug
    // line for an empty list) when there is none.
    bool CurrentIPChannel(int& index);
    QString CurrentIPChannelName() const;
    // Hands an edited group to the hub, where Apply finds it; false when
    // the group cannot be read (nothing of it would ever be written).
    bool StageChannelGroup(int group, const NET_DVR_IPPARACFG_V40& record);
    // Hands the read groups to the dialog, runs it and puts back what it
    // returned; false when it was not accepted or could not be prepared.
    bool RunChannelDialog(CIPCParameter& dialog, const IPChannelPageRules::SHandOver& handOver, int groups);
    // The selected IP channel and its group, read anew; false, with a failed
    // read named, when there is none.
    bool ReadSelectedChannel(int& index, const NET_DVR_IPPARACFG_V40*& group);
    // The camera behind the selected channel; null, and the operator told,
    // when the channel has none that answers.
    const NET_DVR_IPDEVINFO* SelectedReachableCamera(int& index);

    QWidget* m_window;
    Ui_DeviceWndConfig& m_ui;
    SHost m_host;
    const std::map<int, DynChannelAbility>& m_abilities;
    const std::list<int>& m_nicSelectChannels;
    GetAccessDeviceChannelAbility& m_access;
    // Group 0, the page's slot, and the other groups of the last fill by
    // number (a group whose slot was not read is never written), and the
    // error and setting of a fill's first failed read until it is reported.
    CRecordSlot<IPPramWithGroupConfig>& m_group0;
    std::map<int, std::unique_ptr<CRecordSlot<IPPramWithGroupConfig>>> m_groups;
    bool m_pagedFill = false;
    bool m_visiting = false;
    struct SFillFailure {
        uint64_t error = 0;
        QString setting;
    };
    std::optional<SFillFailure> m_pendingReadError;
    bool m_bChannelReloadAfterApply = false;
    // Last, so that its reader is the first to stop when the page goes.
    CPagedChannelList m_paged;
};

}  // namespace YKConfig

#endif
