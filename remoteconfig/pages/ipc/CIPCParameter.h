#ifndef YK_CONFIG_PAGES_IPC_CIPCPARAMETER_H
#define YK_CONFIG_PAGES_IPC_CIPCPARAMETER_H

#include <map>
#include <memory>
#include <vector>

#include <QMap>
#include <QModelIndex>
#include <QVector>

#include "DynChannelAbility.h"
#include "XRNetSDK.h"
#include "ipc/CIpcDialog.h"
#include "ipc/IpcAddGuideRules.h"
#include "ipc/IpcParameterRules.h"

class QKeyEvent;
class QWidget;

namespace YKConfig {

class Ui_IPCParameter;

// Adds IP channels to a recorder or changes one. The window stores what the
// dialog needs in its members before ShowIPCParameterInfo(), runs it through
// CModalSeam::ExecDialog and, on 1, takes the edited records back from the
// same members. Nothing reaches the device from here: the window's Apply
// sends the groups. The dialog only reads group records (type 203) and PoE
// add modes through the hub's slots, and asks the recorder for a camera's
// channels through its context's services.
class CIPCParameter : public CIpcDialog {
    Q_OBJECT

public:
    explicit CIPCParameter(QWidget* parent);
    ~CIPCParameter() override;

    // Shows the handed-over channel (or an empty one to add).
    void ShowIPCParameterInfo();

    // The form page's checks; the first failure is shown at its field.
    bool CheckIsValue();
    // Builds the device maps from the group table; 64 x its group count.
    int GetDeviceInfo();
    bool ChannelExist(int iDevice, int iChannelNo);

    Ui_IPCParameter* Form() const { return m_ui.get(); }

    // Handed over: the current group, every group the window could read by
    // group number (a group the table lacks is one the window keeps as it
    // is), and what the device offers.
    NET_DVR_IPPARACFG_V40 m_struIPParaCfgV40{};              // the working group, a.k.a. m_struIPParaCfg
    std::map<int, NET_DVR_IPPARACFG_V40> m_mapIPParaCfgV40;  // every group, a.k.a. m_mapIPParaCfg
    unsigned char m_byIPChanNum = 0;
    NET_DVR_IPC_PROTO_LIST m_struProtoList{};
    int m_iStartDigitalChan = 0;  // a.k.a. m_iStartChannel
    bool m_bNICSelect = false;
    const std::map<int, DynChannelAbility>* m_pIPChanAbility = nullptr;  // a.k.a. m_pDynChannelAbility
    int m_iFreeChannels = 0;                                             // a.k.a. m_iFreeChannelCount
    bool m_bModify = false;                                              // a.k.a. m_iOperateType, 0 add and 1 modify
    int m_iGroupNo = 0;

    // Both ways: the channel's index within its group on the way in, the
    // item data of the channel chosen on the way out.
    int m_iChannelIndex = 0;

    // Given back: whether the PoE add mode changed, with its record, and the
    // IP channel indexes that an add filled, in order.
    bool m_bPoeModeChanged = false;
    NET_DVR_POE_CHANNEL_ADD_MODE m_struPoeAddMode{};
    std::vector<int> m_vecAddedChannels;

    // Where the edited channel's device entry is (a modify), -1 none.
    int m_iDeviceGroupNo = -1;
    int m_iDeviceIndex = -1;

    // The add guide: the camera device's listed channels (key: its index on
    // the device) with the IP channel each takes (-1 none), the IP channels
    // offered to every row besides its own, and the last query's SDK error
    // (0 when it was answered).
    QMap<int, int> m_mapDeviceChannel;
    QVector<int> m_vecSpareChannels;
    int m_iQueryError = 0;

    // Asks the recorder for the camera device's channels; 0 or the error.
    int GetDeviceChannel();
    // The table and the spare list from the listed channels.
    void ShowDeviceChannel();

public slots:
    void ModeChange();
    void SlotSettings();
    void OnNextGuide();
    void OnPreGuide();
    void OnUpdateSate();
    void OnChannelChanged(int iIndex);
    void OnNICTypeChanged(int iIndex);
    void ChannelIndexChange(int miIndex);
    void OnRowHeaderCheckStateChanged(QModelIndex index);
    void OnHeaderCheckStateChanged(int iState);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    bool Paged() const;
    // The channel list's full index, -1 none.
    int CurrentFullIndex() const;
    IpcParameterRules::SSave SaveValues() const;
    void ShowForm(const IpcParameterRules::SForm& form);
    void FillPagedChannels();
    void SavePaged();
    void SaveModify();
    void SaveGuided();
    // Runs a table operation on the guide's state.
    template <class Operation>
    void OnGuide(Operation operation);
    // Shows each row's tick, list and state as the guide has them.
    void ShowGuideRows();
    // The stored entry the edited channel names, looked up anew; null none.
    const NET_DVR_IPDEVINFO* EditedEntry() const;

    std::unique_ptr<Ui_IPCParameter> m_ui;  // a.k.a. ui
    std::map<int, NET_DVR_POE_CHANNEL_ADD_MODE> m_mapPoeAddMode;
    // a.k.a. m_mapDeviceChannelNo and m_mapDeviceChannels (its two maps).
    IpcParameterRules::SDeviceMaps m_deviceMaps;
    bool m_bDeviceMapsBuilt = false;
    std::vector<IpcAddGuideRules::SRow> m_guideRows;
    // While the rows are shown as the guide has them, their own signals
    // report nothing new.
    bool m_bShowingGuide = false;
    // What Confirm runs now; Return, Enter and Select run the same.
    void (CIPCParameter::*m_confirm)() = &CIPCParameter::OnNextGuide;
};

}  // namespace YKConfig

#endif
