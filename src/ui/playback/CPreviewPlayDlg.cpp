/*
 * Shows live video in a small fixed-size dialog, from either a camera stream or a bare device
 * channel. Both ways draw into the same native window, so each start first runs StopPreview, which
 * ends whichever preview is active. After that come the checks, then the start itself, and a
 * refusal on privilege or a failed start leaves the video widget with its updates disabled.
 * Closing and destroying the dialog go through the same stop.
 */
#include "playback/CPreviewPlayDlg.h"

#include "BusinessRelated/MediaStart.h"
#include "BusinessRelated/PrivilegeCheck.h"
#include "BusinessRelated/CBusinessInterfaceMgr.h"
#include "playback/CPreviewStreamMgr.h"
#include "InfoMgr/GroupMgr/CGroupMgr.h"
#include "playback/MainViewBusiness.h"
#include "PreviewEx/Preview/CPreviewChannel.h"
#include "Public/CHandleException.h"
#include "Public/CSingleton.h"
#include "Public/GuiTextCodec.h"
#include "playback/CPreviewPlayFrame.h"

#include <QCloseEvent>
#include <QGridLayout>

using Kelo7310::CChannel;
using Kelo7310::CHandle;
using Kelo7310::CStream;
using Kelo7310::tagPermissionData;

CPreviewPlayDlg::CPreviewPlayDlg(QWidget* parent) : CBaseDialog(parent, false, true, true, false, true) {
    m_pPreviewFrame = new CPreviewPlayFrame(this);
    // Borrowed from the frame's stream manager and not deleted here; the channel preview created
    // below belongs to this dialog.
    m_pStreamPreview = m_pPreviewFrame->GetPreviewStreamMgr()->GetPreviewStream();
    m_pVideoWidget = m_pPreviewFrame->GetVideoWidget();
    m_pChannelPreview = new Kelo7310::CPreviewChannel();
    m_pLayout = new QGridLayout(GetSetUpUiWidget());
    m_pLayout->setContentsMargins(2, 0, 2, 4);
    m_pLayout->addWidget(m_pPreviewFrame);
    setMinimumSize(kWidth, kHeight);
    setMaximumSize(kWidth, kHeight);
    SetTitle(tr("Preview"));
    SetShowCloseBtn(true);
    // winId() makes Qt create the native window if there is none yet; the handle is kept for both
    // kinds of start.
    m_hPlayWnd = m_pVideoWidget->winId();
}

// The stop runs before the base destructor deletes the child widgets, so the preview does not draw
// into a window that is gone.
CPreviewPlayDlg::~CPreviewPlayDlg() {
    StopPreview();
    delete m_pChannelPreview;
    m_pChannelPreview = nullptr;
}

WId CPreviewPlayDlg::GetPlayWndId() const { return m_pVideoWidget->winId(); }

void CPreviewPlayDlg::StopPreview() {
    if (m_pStreamPreview != nullptr && m_pStreamPreview->IsPreviewing()) {
        m_pStreamPreview->StopPreview();
    }
    if (m_pChannelPreview != nullptr && m_pChannelPreview->IsPreviewing()) {
        m_pChannelPreview->StopPreview();
    }
}

// Login comes first, then the right, then the start; the first failure ends the sequence with
// false. The right is checked with a toast for the user, unlike the silent checks in
// MayPreviewChannel.
bool CPreviewPlayDlg::StartPreview(CHandle<CStream>& stream) {
    StopPreview();
    if (!Mainview_LoginDevice(stream, this)) {
        return false;
    }
    if (!g_VerifyPrivilege(tagPermissionData::Preview, stream, this, qKelo7310::ShowNoPrivilegeToast)) {
        m_pVideoWidget->setUpdatesEnabled(false);
        return false;
    }
    const bool started = g_StartPreview(m_pStreamPreview, stream, reinterpret_cast<void*>(m_hPlayWnd), this);
    // Updates are switched back on here after a success, because an earlier refusal may have left
    // them off.
    m_pVideoWidget->setUpdatesEnabled(started);
    return started;
}

// Walks the cameras of every group and accepts the first one that sits on this channel and carries
// the preview right. The comparison is by channel key, so several cameras may match and one
// permitted camera is enough. With no such camera the device management right decides.
bool CPreviewPlayDlg::MayPreviewChannel(const CHandle<CChannel>& channel) const {
    const unsigned int key = channel->GetLSH();
    std::vector<CHandle<Kelo7310::CGroup>> groups;
    Kelo7310::CSingleton<Kelo7310::CGroupMgr>::Instance()->GetAllGroups(groups);
    for (CHandle<Kelo7310::CGroup>& group : groups) {
        std::vector<CHandle<CStream>> cameras;
        try {
            group->GetAllStreams(cameras);
        } catch (const Kelo7310::CHandleException&) {
            // A group whose handle throws is skipped, so one stale entry does not end the search;
            // the inner catch does the same for a single camera.
            continue;
        }
        for (CHandle<CStream>& camera : cameras) {
            try {
                if (camera->GetChannelLSH() == key && g_VerifyPrivilege_NoInfo(tagPermissionData::Preview, camera)) {
                    return true;
                }
            } catch (const Kelo7310::CHandleException&) {
            }
        }
    }
    return g_VerifyPrivilege_NoInfo(tagPermissionData::DeviceManagement);
}

bool CPreviewPlayDlg::StartPreview(CHandle<CChannel>& channel) {
    StopPreview();
    Kelo7310::tagChannelData data;
    int loginId = -1;
    // Data and login are read together before anything is shown; a handle that throws ends the
    // start quietly, as there is no channel name yet to report.
    try {
        data = channel->GetChannelData();
        loginId = channel->GetHostDeviceUserID();
    } catch (const Kelo7310::CHandleException&) {
        return false;
    }
    m_strChannelName = qKelo7310::ConvertToUnicode(data.Name, true);
    if (!MayPreviewChannel(channel)) {
        m_pVideoWidget->setUpdatesEnabled(false);
        if (CBusinessInterfaceMgr* service = CBusinessInterfaceMgr::Instance()) {
            service->ShowInfoAtRightBottomANDAddEvent(m_strChannelName + ' ' + tr("No preview privilege."), this);
        }
        return false;
    }
    // A refused channel (its device logged out) must not start whatever
    // channel the preview held before.
    if (!m_pChannelPreview->SetParams(loginId, static_cast<unsigned int>(data.ChannelNo), data.ChannelType == 2) ||
        !m_pChannelPreview->StartPreview(static_cast<MOVRA_HWND>(m_hPlayWnd))) {
        m_pVideoWidget->setUpdatesEnabled(false);
        if (CBusinessInterfaceMgr* service = CBusinessInterfaceMgr::Instance()) {
            service->ShowLastErrorInfo(m_pChannelPreview, m_strChannelName, tr("Preview failed!"), this);
        }
        return false;
    }
    m_pVideoWidget->setUpdatesEnabled(true);
    return true;
}

void CPreviewPlayDlg::ShowWnd() {
    // Changing window flags hides a visible window in Qt, so show() has to come last.
    setWindowFlags(windowFlags() | Qt::Tool);
    setModal(false);
    show();
}

void CPreviewPlayDlg::closeEvent(QCloseEvent* event) {
    StopPreview();
    emit ClosedSignal();
    QDialog::closeEvent(event);
}
