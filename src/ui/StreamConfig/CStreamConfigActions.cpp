// The camera settings view's actions beyond the current camera: the device's
// own configuration, the server lists, the cameras a save is copied to, the
// record right, and the reboot a camera image change may need.
#include <QAbstractButton>
#include <QCheckBox>
#include <QLabel>

#include "BasicCapability.h"
#include "BusinessRelated/CBusinessInterfaceMgr.h"
#include "BusinessRelated/DeviceRemoteConfig.h"
#include "BusinessRelated/OperationLog.h"
#include "BusinessRelated/PrivilegeCheck.h"
#include "DeviceConfig/CDeviceCfgBusiness.h"
#include "InfoMgr/DeviceMgr/CDeviceMgr.h"
#include "InfoMgr/DeviceMgr/Device/CDevice.h"
#include "InfoMgr/UserMgr/CUser.h"
#include "InfoMgr/UserMgr/CUserMgr.h"
#include "Public/CHandleException.h"
#include "Public/CModalSeam.h"
#include "Public/Dialog/CBaseDialog.h"
#include "Public/Dialog/CWarningDlg.h"
#include "ResourceModel/CGroupComboBox.h"
#include "ResourceModel/CGroupModel.h"
#include "ResourceModel/CModelManager.h"
#include "ServerManage/CNVRManage.h"
#include "ServerManage/CSMSManage.h"
#include "StreamConfig/CStreamConfig.h"
#include "StreamConfig/StreamCfgCopy.h"
#include "StreamConfig/StreamConfigFrameRules.h"
#include "StreamConfig/StreamSchedulePage.h"
#include "ui_CStreamConfigClass.h"

using Kelo7310::CDevice;
using Kelo7310::CHandle;
using Kelo7310::CStream;
using Kelo7310::tagPermissionData;
using Rules = StreamConfigFrameRules;

namespace {

// Both values go to setFixedSize, so a server list dialog opens at 868 by 600 and the user cannot
// resize it.
constexpr int kServerListWidth = 868;
constexpr int kServerListHeight = 600;
// All bits set, so it cannot be mistaken for a small key value; the log call passes it for the two
// keys after the device's own.
constexpr unsigned int kNoKey = 0xFFFFFFFFu;
const Kelo7310::tagOperationLog::LogType kRemoteSettingLog = Kelo7310::tagOperationLog::LogType(3);

// A server list in a dialog of its own, run modally; the list goes with it.
void RunServerList(QWidget* view, const QString& title, QWidget* list) {
    CBaseDialog dialog(view, false, false, false, false, true);
    dialog.SetTitle(title);
    dialog.SetShowCloseBtn(true);
    dialog.setFixedSize(kServerListWidth, kServerListHeight);
    dialog.SetContentWnd(list);
    CModalSeam::ExecDialog(dialog);
}

}  // namespace

// ---- the device's own configuration -----------------------------------------

void CStreamConfig::OnBtnDvrCfgClick() {
    const int login = GetUserID(m_session.stream);
    // A negative login means there is no session with the device to configure, so the click does
    // nothing and no log entry is written.
    if (login < 0) {
        return;
    }
    try {
        CHandle<CDevice> device = m_session.Devices().FindDeviceByUserID(login);
        if (device.Empty()) {
            return;
        }
        // The key is copied before the dialog opens, because the device can leave the list while
        // the dialog runs. The log entry written afterwards then needs only this number and not
        // the handle.
        const unsigned int key = device->GetLSH();
        // The entry is written only when the dialog call returns true; otherwise the click leaves
        // no trace in the log.
        if (g_ShowDeviceRemoteConfig(login, device->GetDeviceData().UserName, this)) {
            g_WriteOperationLog(key, kNoKey, kNoKey, kRemoteSettingLog, tr("Remote setting"));
        }
    } catch (const Kelo7310::CHandleException&) {
        // The device went meanwhile.
    }
}

// ---- the server lists -------------------------------------------------------

void CStreamConfig::OnBtnNVRMgtClick() { RunServerList(this, tr("NVR Management"), new CNVRManage(nullptr)); }

void CStreamConfig::OnBtnSMSMgtClick() {
    auto* list = new CSMSManage(nullptr);
    // The signal has to be connected before RunServerList, which returns only after the dialog has
    // closed. Connected later, a ConfigFinished sent while the list is open would be lost.
    connect(list, &CSMSManage::ConfigFinished, this, &CStreamConfig::OnSMSConfig);
    RunServerList(this, tr("Stream Media Server Management"), list);
}

// Sends the chooser's current index through the selection slot again, so the camera in view takes
// the same path as after a choice by the user.
void CStreamConfig::OnSMSConfig() { OnSelectedStreamChanged(m_ui->m_pGroupStreamCmb->GetCurrentIndex()); }

// ---- copy targets -------------------------------------------------------------

void CStreamConfig::ClickedCopytoBtn() {
    // The position in this array is the copy kind: the display button, for example, gives kind 2.
    // The same number indexes m_session.copyTargets and goes to the picker, so the order must
    // match what the savers look up, and a new kind needs its button at the matching place.
    const QAbstractButton* buttons[CStreamConfigSession::kCopyKinds] = {
        m_ui->m_pbtnQalityCopy, m_ui->m_pbtnScheduleCopy, m_ui->m_pbtnDisplayCopy, m_ui->m_pbtnPTZCopy,
        m_ui->m_pbtnConnectionCopy};
    int kind = -1;
    for (int candidate = 0; candidate < CStreamConfigSession::kCopyKinds; ++candidate) {
        if (sender() == buttons[candidate]) {
            kind = candidate;
        }
    }
    // A call that comes from none of these buttons, such as a direct call where sender() is null,
    // leaves kind at -1 and touches no target list.
    if (kind < 0) {
        return;
    }
    CStreamConfigSession::CopyTargets& targets = m_session.copyTargets[static_cast<size_t>(kind)];
    // The former choice is dropped before the picker opens, so a cancelled picker or a missing
    // group or camera row leaves the list empty instead of keeping the old cameras.
    targets.streams.clear();
    CGroupModel* model = m_session.GroupModel();
    if (model == nullptr || m_session.groupRow < 0 || m_session.streamRow < 0) {
        return;
    }
    QModelIndex group = model->index(m_session.groupRow, 0);
    StreamCfgCopy picker(this);
    picker.SetTitle(tr("Copy to"));
    picker.m_iCopyType = kind;
    picker.AddCamerasToTable(model, group, m_session.streamRow, kind);
    if (CModalSeam::ExecDialog(picker) != QDialog::Accepted) {
        return;
    }
    // The cameras themselves: rows of the group would name others once the
    // tree changes or another camera is chosen.
    for (int row : picker.GetSelectedCameraRows()) {
        CHandle<CStream> stream = model->GetStream(m_session.groupRow, row);
        if (!stream.Empty()) {
            targets.streams.push_back(stream);
        }
    }
    // Reached only after an accepted picker. The list can still be empty here, when no row was
    // chosen or none gave a camera.
    targets.pending = true;
}

// ---- the record right -------------------------------------------------------------

void CStreamConfig::SetDVRState() { m_parts.schedule->SetDVRState(); }

// ---- what the camera image dialog reports --------------------------------------------

void CStreamConfig::OnRefreshStreamConfig() {
    const LONG login = m_session.login;
    StreamRecordCopy<NET_DVR_VIDEOOUT_V30>& videoOut = m_session.devices.videoOut;
    // The answer goes into a zeroed local record first, so a failed read leaves the session's
    // values as they were.
    NET_DVR_VIDEOOUT_V30 read{};
    // Zero is success for this call, whereas RebootDevice below takes a result of zero or less as
    // failure.
    if (Kelo7310::CDeviceCfgBusiness().GetVideoOutInfo(login, &read) == 0) {
        videoOut.working = read;
        videoOut.read = true;
        videoOut.Commit();
    }
    ShowStreamPreview();
    // Page numbers start at 1 and the array at 0, hence the minus one. The mark makes the Quality
    // page read the device again on its next visit; it is set whether or not the read above
    // succeeded.
    m_session.pageUnread[static_cast<size_t>(Rules::PageQuality - 1)] = true;
    m_session.rebootNeeded = true;
}

void CStreamConfig::OnLOPChangeReboot() {
    // Needs a basicCapability in the session, since the pointer is not tested. Both capable flags
    // must be set before the NeedReboot entry counts, and the slot only raises rebootNeeded, so an
    // earlier request is kept.
    const Kelo7310::BasicCapability& basic = *m_session.basicCapability;
    if (basic.m_bCapable && basic.m_software.m_bCapable && basic.m_software.NeedReboot.LocalOutputEnableChange) {
        m_session.rebootNeeded = true;
    }
}

// Follows the same rule as OnLOPChangeReboot, with the line coding entry deciding.
void CStreamConfig::OnLCChangeReboot() {
    const Kelo7310::BasicCapability& basic = *m_session.basicCapability;
    if (basic.m_bCapable && basic.m_software.m_bCapable && basic.m_software.NeedReboot.LineCodingEnableChange) {
        m_session.rebootNeeded = true;
    }
}

void CStreamConfig::RebootDevice() {
    if (!m_session.rebootNeeded) {
        return;
    }
    // Cleared before the question, so a refusal or a failed reboot does not bring the question
    // back until another change raises the flag.
    m_session.rebootNeeded = false;
    if (CWarningDlg::CheckMessageInfo(
            tr("Information"),
            tr("Save successful. The parameters will take effect after rebooting device, reboot now?"), this) != 1) {
        return;
    }
    // The notice object may be null. The reboot is still sent then, and just the message about its
    // outcome is dropped.
    CBusinessInterfaceMgr* notices = CStreamConfigSession::Messages();
    if (Kelo7310::CDeviceCfgBusiness().RebootDevice(m_session.login) <= 0) {
        if (notices != nullptr) {
            notices->ShowInfoAtRightBottomANDAddEvent(tr("Reboot failed!"), this);
        }
        return;
    }
    if (notices != nullptr) {
        notices->ShowInformationAtScreenRightBottom(tr("Reboot successful."), this, false);
    }
}
