/*
 * Drives the pop-up by alarm ID: the constructor, SetAlarmId and the two step buttons settle
 * m_uAlarmId, then OnUpdateState reads the model's rows afresh and derives the button states, the
 * labels and the video from them. A new row reported by the model takes the same path, so no row
 * index is kept between calls. Video starts and stops through SetStream and StopShown, which also
 * write the operation log.
 */
#include "AlarmEvent/CAlarmPreview.h"

#include "AlarmEvent/CAlarmModel.h"
#include "BusinessRelated/OperationLog.h"
#include "BusinessRelated/PrivilegeCheck.h"
#include "InfoMgr/DeviceMgr/Device/CChannel.h"
#include "InfoMgr/GroupMgr/CGroupMgr.h"
#include "InfoMgr/GroupMgr/Group/CGroup.h"
#include "InfoMgr/LocalLogMgr/CLocalLogMgr.h"
#include "PreviewEx/Preview/CPreviewStream.h"
#include "Public/CHandleException.h"
#include "Public/CSingleton.h"
#include "Public/GuiTextCodec.h"
#include "Zul.h"
#include "ui_CAlarmPreviewClass.h"

#include <QCloseEvent>
#include <QList>

#include <vector>

using Kelo7310::CHandle;
using Kelo7310::CStream;

namespace {

// Also serves as an alarm ID that matches no listed row when a step runs off the list; as the
// largest unsigned value it leaves Previous enabled and Next disabled.
const unsigned int kAlarmPreviewNoKey = 0xFFFFFFFFu;
const int kAlarmPreviewStartLog = 200;
const int kAlarmPreviewStopLog = 201;

unsigned int AlarmIdOf(const QModelIndex& index) { return index.data(CAlarmModel::kIdRole).toUInt(); }

}  // namespace

CAlarmPreview::CAlarmPreview(unsigned int alarmId, CAlarmModel* model, QWidget* parent)
    : CBaseDialog(parent, false, true, true, false, true),
      m_ui(std::make_unique<KeloUiForMac::Ui_CAlarmPreviewClass>()),
      m_uAlarmId(alarmId),
      m_pModel(model) {
    setFixedSize(453, 460);
    SetShowCloseBtn(true);
    setAttribute(Qt::WA_DeleteOnClose);
    // The window type is a value within a mask, not a set of independent bits, so the old type is
    // cleared before Qt::Tool is put in.
    setWindowFlags((windowFlags() & ~Qt::WindowType_Mask) | Qt::Tool | Qt::FramelessWindowHint);
    SetTitle(tr("Preview"));
    m_ui->setupUi(GetSetUpUiWidget());
    m_pPreview = std::make_unique<Kelo7310::CPreviewStream>();
    m_ui->m_pPreviewFrame->setFocus(Qt::OtherFocusReason);
    connect(m_ui->m_pPreBtn, &QPushButton::clicked, this, &CAlarmPreview::OnPreBtnClicked);
    connect(m_ui->m_pNextBtn, &QPushButton::clicked, this, &CAlarmPreview::OnNextBtnClicked);
    connect(m_ui->m_pExitBtn, &QPushButton::clicked, this, &CBaseDialog::OnCloseBtnClicked);
    if (m_pModel != nullptr) {
        connect(m_pModel, &CAlarmModel::SignalUpdateAlarm, this, &CAlarmPreview::OnUpdateState);
    }
    // Comes last, because it may start video at once and needs the form and m_pPreview in place.
    OnUpdateState();
}

// Defined here, where the types held by the two unique_ptr members are complete.
CAlarmPreview::~CAlarmPreview() = default;

void CAlarmPreview::SetAlarmId(unsigned int alarmId) {
    m_uAlarmId = alarmId;
    OnUpdateState();
}

void CAlarmPreview::SetPreviewInfo(const QString& address, const QString& type) {
    m_ui->m_pInfoLable->setText(address);
    m_ui->m_pInfoLable->setToolTip(address);
    m_ui->m_pTypeLable->setText(type);
}

// Returns the first camera whose channel has the key, or an empty handle. A deleted camera skips
// just itself, a deleted group its whole set.
CHandle<CStream> CAlarmPreview::FindCamera(unsigned int channelKey) {
    std::vector<CHandle<Kelo7310::CGroup>> groups;
    Kelo7310::CSingleton<Kelo7310::CGroupMgr>::Instance()->GetAllGroups(groups);
    for (const CHandle<Kelo7310::CGroup>& group : groups) {
        std::vector<CHandle<CStream>> cameras;
        try {
            group->GetAllStreams(cameras);
        } catch (const Kelo7310::CHandleException&) {
            continue;  // a group deleted meanwhile
        }
        for (const CHandle<CStream>& camera : cameras) {
            try {
                if (camera->GetChannelHandle()->GetLSH() == channelKey) {
                    return camera;
                }
            } catch (const Kelo7310::CHandleException&) {
                // A camera or channel deleted meanwhile matches nothing.
            }
        }
    }
    return CHandle<CStream>();
}

void CAlarmPreview::OnUpdateState() {
    if (m_pModel == nullptr || m_uAlarmId == 0) {
        m_ui->m_pPreBtn->setEnabled(false);
        m_ui->m_pNextBtn->setEnabled(false);
        m_uAlarmId = 0;
        return;
    }
    const QList<QModelIndex> listed = m_pModel->GetValidPreviewIndexs();
    if (listed.isEmpty()) {
        m_ui->m_pPreBtn->setEnabled(false);
        m_ui->m_pNextBtn->setEnabled(false);
        return;
    }
    // Compared by ID rather than by position, so the buttons work for an alarm that has left the
    // list: with 4, 7 and 9 listed and 2 shown, Previous is off and Next is on.
    m_ui->m_pPreBtn->setEnabled(AlarmIdOf(listed.first()) < m_uAlarmId);
    m_ui->m_pNextBtn->setEnabled(m_uAlarmId < AlarmIdOf(listed.last()));
    for (const QModelIndex& entry : listed) {
        if (AlarmIdOf(entry) != m_uAlarmId) {
            continue;
        }
        const CHandle<CStream> camera = FindCamera(entry.data(CAlarmModel::kChannelRole).toUInt());
        if (camera.Empty()) {
            return;
        }
        SetPreviewInfo(entry.data(CAlarmModel::kDetailRole).toString(),
                       entry.data(CAlarmModel::kContentRole).toString());
        if (MayPreview(camera)) {
            SetStream(camera);
        } else {
            // The video shown would belong to another alarm than the labels.
            StopShown();
        }
        return;
    }
}

// New rows bring OnUpdateState here again and again, so a refused alarm is asked about without a
// toast, and a right granted later still starts the video. One ID is remembered: if 5 and then 6
// are refused, going back to 5 tells the user again.
bool CAlarmPreview::MayPreview(const CHandle<CStream>& camera) {
    CHandle<CStream> asked = camera;
    if (m_uRefusedAlarm == m_uAlarmId) {
        return g_VerifyPrivilege_NoInfo(Kelo7310::tagPermissionData::Preview, asked);
    }
    if (g_VerifyPrivilege(Kelo7310::tagPermissionData::Preview, camera, this, qKelo7310::ShowNoPrivilegeToast)) {
        return true;
    }
    m_uRefusedAlarm = m_uAlarmId;
    return false;
}

void CAlarmPreview::SetStream(const CHandle<CStream>& camera) {
    // Without this, a new alarm row would restart the running video.
    if (m_pPreview->IsPreviewing() && m_pPreview->m_hStream == camera) {
        return;
    }
    // Logged before SetParem, while m_hStream still names the old camera.
    if (m_pPreview->IsPreviewing()) {
        WritePreviewLog(kAlarmPreviewStopLog, m_pPreview->m_hStream);
    }
    m_pPreview->SetParem(camera);
    if (m_pPreview->StartPreview(static_cast<MOVRA_HWND>(m_ui->m_pPreviewFrame->winId()))) {
        WritePreviewLog(kAlarmPreviewStartLog, camera);
    }
}

void CAlarmPreview::StopShown() {
    if (m_pPreview->IsPreviewing()) {
        WritePreviewLog(kAlarmPreviewStopLog, m_pPreview->m_hStream);
        m_pPreview->StopPreview();
    }
    // With no camera bound, closeEvent finds an empty handle and writes no second stop record.
    m_pPreview->SetParem(CHandle<CStream>());
}

// With 3, 5 and 8 listed, 5 steps to 3, and an alarm no longer listed steps to the last one, 8.
void CAlarmPreview::OnPreBtnClicked() {
    const QList<QModelIndex> listed = m_pModel != nullptr ? m_pModel->GetValidPreviewIndexs() : QList<QModelIndex>();
    unsigned int next = listed.isEmpty() ? kAlarmPreviewNoKey : AlarmIdOf(listed.last());
    for (int i = 0; i < listed.size(); ++i) {
        if (AlarmIdOf(listed[i]) == m_uAlarmId) {
            next = i == 0 ? kAlarmPreviewNoKey : AlarmIdOf(listed[i - 1]);
            break;
        }
    }
    m_uAlarmId = next;
    OnUpdateState();
}

// Mirror of the previous step: with 3, 5 and 8 listed, 5 goes to 8 and an unlisted alarm to the
// first, 3.
void CAlarmPreview::OnNextBtnClicked() {
    const QList<QModelIndex> listed = m_pModel != nullptr ? m_pModel->GetValidPreviewIndexs() : QList<QModelIndex>();
    unsigned int next = listed.isEmpty() ? kAlarmPreviewNoKey : AlarmIdOf(listed.first());
    for (int i = listed.size() - 1; i >= 0; --i) {
        if (AlarmIdOf(listed[i]) == m_uAlarmId) {
            next = i == listed.size() - 1 ? kAlarmPreviewNoKey : AlarmIdOf(listed[i + 1]);
            break;
        }
    }
    m_uAlarmId = next;
    OnUpdateState();
}

void CAlarmPreview::WritePreviewLog(int type, const CHandle<CStream>& camera) {
    try {
        // Both keys are read before the record is queued, so a deleted camera throws before
        // anything is written.
        const unsigned int group = camera->GetStreamData().GroupLSH;
        const unsigned int key = camera->GetLSH();
        const char* content = type == kAlarmPreviewStartLog ? QT_TR_NOOP("Start Preview") : QT_TR_NOOP("Stop Preview");
        Kelo7310::CSingleton<Kelo7310::CLocalLogMgr>::Instance()->AddOperationLog(
            kAlarmPreviewNoKey, group, key, static_cast<long>(ZUL_GetWallTime() / 1000),
            static_cast<Kelo7310::tagOperationLog::LogType>(type),
            qKelo7310::ConvertFromUnicodeQString(tr(content), false), g_LoggedInUserKey(), false, kAlarmPreviewNoKey,
            false, kAlarmPreviewNoKey);
    } catch (const Kelo7310::CHandleException&) {
        // A camera deleted meanwhile leaves no record.
    }
}

void CAlarmPreview::closeEvent(QCloseEvent* event) {
    try {
        if (!m_pPreview->m_hStream.Empty()) {
            WritePreviewLog(kAlarmPreviewStopLog, m_pPreview->m_hStream);
        }
    } catch (const Kelo7310::CHandleException&) {
    }
    if (m_pPreview->IsPreviewing()) {
        m_pPreview->StopPreview();
    }
    QDialog::closeEvent(event);
    // QDialog may ignore the event; the flag is set for an accepted close, after which deletion is
    // still pending.
    m_bClosed = event->isAccepted();
}
