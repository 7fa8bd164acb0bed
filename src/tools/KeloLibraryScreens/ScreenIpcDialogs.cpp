/*
 * Makes pictures of three IP camera dialogs standing over the demo recorder's window. Each picture
 * function builds a DeviceWindowShot, lets IpcDialogsChannels bring the window to its channels
 * page, fills a dialog with fixed or simulated values, then shows and grabs the two together. An
 * empty QPixmap tells the caller that there was no window to work on.
 */
#include <cstring>
#include <map>
#include <string>

#include <QComboBox>
#include <QObject>

#include "CDevConfigUnify.h"
#include "CDeviceConfig.h"
#include "ipc/IPChannelPageRules.h"
#include "DeviceWindowShot.h"
#include "DynChannelAbility.h"
#include "LibraryScreens.h"
#include "RecordSlot.h"
#include "ipc/CIPCConfig.h"
#include "ipc/CIPCCustomProtocol.h"
#include "ipc/CIPCState.h"
#include "simctl/SimControl.h"

namespace {

// The demo recorder's window on its channels page, the start channel able
// to tell its cameras' states.
YKConfig::CDeviceConfig* IpcDialogsChannels(DeviceWindowShot& shot) {
    YKConfig::CDeviceConfig* window = shot.Window();
    if (window == nullptr) {
        return nullptr;
    }
    std::map<int, YKConfig::DynChannelAbility> abilities;
    abilities.emplace(33, YKConfig::DynChannelAbility("<DynChannelAbility version=\"2.0\"><channelNO>33</channelNO>"
                                                      "<IPCUpgradeAbility><supportChannelMode>true"
                                                      "</supportChannelMode></IPCUpgradeAbility></DynChannelAbility>"));
    // Set before the click that opens the page, so channel 33's ability is already there when the
    // page comes up. The map key repeats the channelNO inside the XML.
    window->SetIPChannelAbilities(abilities, {});
    shot.Click(9, 0);
    DeviceWindowShot::Settle();
    return window;
}

// Fills one protocol record. With `sub` false the sub stream's switch, port and path are left as
// they were, so the caller zeroes the record first. strncpy writes no terminator when a text fills
// its field, so name and path must be shorter than theirs.
void IpcDialogsProtocol(NET_DVR_CUSTOM_PROTOCAL& record, const char* name, WORD port, const char* path,
                        bool sub = false) {
    std::strncpy(record.sProtocalName, name, sizeof(record.sProtocalName));
    record.byMainProType = 1;
    record.byMainTransType = 2;
    record.wMainPort = port;
    std::strncpy(record.sMainPath, path, sizeof(record.sMainPath));
    record.bySubProType = 1;
    record.bySubTransType = 1;
    if (sub) {
        record.dwEnableSubStream = 1;
        record.wSubPort = 8554;
        std::strncpy(record.sSubPath, "/live/sub", sizeof(record.sSubPath));
    }
}

}  // namespace

// Net Config of IP Camera 01 over the demo recorder's channels page: the
// channel's name, the lobby camera's address and port.
QPixmap PictureIpcNetConfig() {
    DeviceWindowShot shot("192.0.2.10");
    YKConfig::CDeviceConfig* window = IpcDialogsChannels(shot);
    if (window == nullptr) {
        return QPixmap();
    }
    // A stack object with a Qt parent: declared after `shot`, it is destroyed first and leaves the
    // window's child list before the window goes.
    YKConfig::CIPCConfig dialog(window);
    dialog.SetTitle(QObject::tr("IPC Net Parameter Config"));
    // Despite its name this call hands the values in, the port as text.
    dialog.GetNetAndName(QStringLiteral("192.0.2.21"), QStringLiteral("8000"), QStringLiteral("IP Camera 01"));
    dialog.ShowIPCInfo();
    DeviceWindowShot::ShowOver(*window, dialog);
    const QPixmap picture = DeviceWindowShot::GrabOver(*window, dialog, dialog.windowTitle());
    dialog.close();
    return picture;
}

// Custom 2 filled in, its sub stream on with its fields enabled.
QPixmap PictureIpcCustomProtocol() {
    DeviceWindowShot shot("192.0.2.10");
    YKConfig::CDeviceConfig* window = IpcDialogsChannels(shot);
    if (window == nullptr) {
        return QPixmap();
    }
    YKConfig::CIPCCustomProtocol dialog(window);
    dialog.SetTitle(QObject::tr("Custom Protocol Management"));
    std::memset(dialog.m_struCustomPro, 0, sizeof(dialog.m_struCustomPro));
    IpcDialogsProtocol(dialog.m_struCustomPro[0], "generic-rtsp", 554, "/stream1");
    IpcDialogsProtocol(dialog.m_struCustomPro[1], "rtsp-cam", 554, "/live/main", true);
    dialog.ShowCustomProInfo();
    if (auto* list = dialog.findChild<QComboBox*>(QStringLiteral("m_pCustomProcomboBox"))) {
        // Index 1 is the second record, the one filled with a sub stream; done after
        // ShowCustomProInfo so the choice is made on the filled dialog.
        list->setCurrentIndex(1);
    }
    DeviceWindowShot::ShowOver(*window, dialog);
    const QPixmap picture = DeviceWindowShot::GrabOver(*window, dialog, dialog.windowTitle());
    dialog.close();
    return picture;
}

// The demo recorder's four cameras with the gate camera cut off.
QPixmap PictureIpcState() {
    DeviceWindowShot shot("192.0.2.10");
    YKConfig::CDeviceConfig* window = IpcDialogsChannels(shot);
    if (window == nullptr) {
        return QPixmap();
    }
    // Cut before the states are read, so that the answer already shows the camera as lost.
    simctl::DropConnection("cam-ptz-gate");
    NET_DVR_DIGITAL_CHANNEL_STATE states;
    std::memset(&states, 0, sizeof(states));
    window->GetDevConfigUnify()->GetConfig(YKConfig::CRecordSlot<YKConfig::IPChannelState>::ConfigId(), &states, 1);
    YKConfig::CIPCState dialog(window);
    dialog.SetIPCErrorInfo(states);
    dialog.ShowIPCState();
    DeviceWindowShot::ShowOver(*window, dialog);
    const QPixmap picture = DeviceWindowShot::GrabOver(*window, dialog, QObject::tr("IPC State"));
    dialog.close();
    // The cut is made in the simulator, not in this window, so it is undone here for whatever runs
    // next. The early return above comes before the cut and has nothing to undo.
    simctl::RestoreConnection("cam-ptz-gate");
    return picture;
}
