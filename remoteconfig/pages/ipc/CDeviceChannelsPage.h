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

#include "CPageContext.h"
#include "DynChannelAbility.h"
#include "GetAccessDeviceChannelAbility.h"
#include "RecordSlot.h"
#include "XRNetSDK.h"
#include "ipc/IPChannelPageRules.h"

class QWidget;

namespace YKConfig {

class CIPCParameter;
class ConfigWithDevThread;
class Ui_DeviceWndConfig;

// The device window's channels page: the analog channels and the IP
// channels of every group, read group by group through their slots (a
// group that was not read is never written), the IP camera dialogs, and on a
// recorder of the paged type the background reader that collects the IP
// channels group by group. It works over the window's form; the window
// keeps the controls' connections to its given slots, its ability tables,
// the save results and the reboot close.
class CDeviceChannelsPage {
    Q_DECLARE_TR_FUNCTIONS(YKConfig::CDeviceConfig)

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
        // The window's per-channel abilities and the channels that choose a
        // network card, and its copy of the channel access ability.
        const std::map<int, DynChannelAbility>* abilities = nullptr;
        const std::list<int>* nicSelectChannels = nullptr;
        GetAccessDeviceChannelAbility* access = nullptr;
    };
    // The dialogs are the window's children.
    CDeviceChannelsPage(QWidget* window, Ui_DeviceWndConfig& ui, SHost host);
    ~CDeviceChannelsPage();

    void SetPageContext(const CPageContext& context) { m_context = context; }
    void Visit();
    // A new login: the reads of the last fill are forgotten.
    void Reset();
    void StopReader();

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

    const std::vector<int>& FoundChannels() const { return m_foundChannels; }
    ConfigWithDevThread* Reader() const { return m_pIPParaThread.get(); }

    // The device channel number of IP channel index 0; 1 when unreadable.
    int StartDigitalChannel();

private:
    // Whether the ability of the start channel offers the camera upgrade.
    bool IPCStateOffered(int startChannel) const;
    // The slot of IP channel group `group` for the current fill.
    CRecordSlot<IPPramWithGroupConfig>& GroupSlot(int group);
    bool AnyGroupRead() const;
    // Reads group `group` of the IP channels (cached) into `record`, zeroed
    // first; false when the read failed. A fill's first failure keeps its
    // error for the one report after the fill.
    bool ReadFillGroup(int group, NET_DVR_IPPARACFG_V40& record);
    // The same read for a dialog or a button, whose failure is named at once.
    bool ReadChannelGroup(int group, NET_DVR_IPPARACFG_V40& record);
    bool ReadChannelGroupCount(int& groups);
    void ReportChannelReadFailure();
    // Empties the IP list; nothing is selected afterwards.
    void ClearIPChannelList();
    void AddPagedRow(int index, const NET_DVR_IPPARACFG_V40& group, const NET_DVR_CHAN_GROUP_RECORD_STATUS* status);
    // Writes the changed groups that were read; false when one failed.
    bool WriteChannelGroups(bool pagedDevice);
    void ReportChannelSaveFailure();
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
    CPageContext m_context;
    // The groups of the last fill by number (a group whose slot was not
    // read is never written), the error of a fill's first failed read until
    // it is reported, and the paged fill's found channels and reader.
    std::map<int, std::unique_ptr<CRecordSlot<IPPramWithGroupConfig>>> m_groups;
    std::optional<uint64_t> m_pendingReadError;
    bool m_bChannelReloadAfterApply = false;
    bool m_settingPageBox = false;
    std::vector<int> m_foundChannels;
    std::vector<bool> m_pagedGroupsArrived;
    std::unique_ptr<ConfigWithDevThread> m_pIPParaThread;
};

}  // namespace YKConfig

#endif
