/*
 * Runs the camera settings view around one session record, m_session, and one set of widgets and
 * page steps, m_parts. Choosing a camera leads through OnSelectedStreamChanged to ShowStreamInfo,
 * which clears the old values, logs in to the device, decides which pages are usable and reads the
 * shared records before the current page. Each page supplies its work as steps through
 * SetPageSteps and is read when it is first needed for a camera. CheckIsPageChange offers to save
 * edits and must run while the session still names the camera and page being left.
 */
#include "StreamConfig/CStreamConfig.h"

#include <cstring>
#include <stdexcept>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QComboBox>
#include <QLabel>
#include <QStackedWidget>
#include <QToolButton>
#include <QWheelEvent>

#include <algorithm>

#include "AlarmAbility.h"
#include "AudioVideoCompressInfo.h"
#include "BasicCapability.h"
#include "BusinessRelated/PrivilegeCheck.h"
#include "CameraPara.h"
#include "device/VideoPicAbility.h"
#include "DeviceConfig/CDeviceAbilityMgr.h"
#include "DeviceConfig/CDeviceCfgBusiness.h"
#include "DeviceConfig/CStreamCfgBusiness.h"
#include "InfoMgr/DeviceMgr/CDeviceMgr.h"
#include "InfoMgr/DeviceMgr/Device/CChannel.h"
#include "InfoMgr/DeviceMgr/Device/CDevice.h"
#include "InfoMgr/LocalLogMgr/CLocalLogMgr.h"
#include "InfoMgr/UserMgr/CUser.h"
#include "InfoMgr/UserMgr/CUserMgr.h"
#include "PTZ/CPTZControlWnd.h"
#include "Public/CHandleException.h"
#include "Public/CSingleton.h"
#include "Public/CUiSingleton.h"
#include "Public/ClientConfig.h"
#include "Public/ClientConfigMgr.h"
#include "Public/Layout/FixedTextFit.h"
#include "Public/ClientRestoreMgr.h"
#include "Public/Dialog/CWarningDlg.h"
#include "Public/GuiTextCodec.h"
#include "Public/Validator/CDeviceRegExpValidator.h"
#include "Public/struFrameTypeData.h"
#include "ResourceModel/CGroupComboBox.h"
#include "ResourceModel/CGroupModel.h"
#include "ResourceModel/CModelManager.h"
#include "ResourceModel/ResourceItemType.h"
#include "StreamConfig/CStreamPreviewWnd.h"
#include "Zul.h"
#include "request/CCapabilityApp.h"
#include "ui_CStreamConfigClass.h"

using Kelo7310::CChannel;
using Kelo7310::CDevice;
using Kelo7310::CHandle;
using Kelo7310::CStream;
using Kelo7310::tagPermissionData;
using Rules = StreamConfigFrameRules;

namespace {

const int kCameraNameBytes = 32;
const int kChooserPanelWidth = 300;

// Brackets one device read on the debug output, so a slow or hanging read
// shows which one it was.
template <class Read>
bool LoggedRead(const char* name, Read read) {
    ZUL_OutputDebug("---GX--- %s Begin", name);
    const bool ok = read();
    ZUL_OutputDebug("---GX--- %s End", name);
    return ok;
}

// A read that failed or came in part may have left rubbish in the record:
// it goes back to zero, unread, so nothing takes it for the device's answer.
template <class T, class Read>
void ReadRecord(const char* name, StreamRecordCopy<T>& record, Read read) {
    // The read writes straight into the working copy; TakeRead then gets only whether it
    // succeeded.
    record.TakeRead(LoggedRead(name, [&] { return read(&record.working); }));
}

}  // namespace

CStreamConfig::CStreamConfig(QWidget* parent)
    : CBaseFrame(parent), m_ui(std::make_unique<KeloUiForMac::Ui_CStreamConfigClass>()) {
    // Creates the form's widgets; every m_ui member used below is unset until this has run.
    m_ui->setupUi(this);
    FitFormToFont(*m_ui, this);
    m_ui->m_pBtnCCDParam->hide();
    m_ui->m_lineEdit_CameraName->setValidator(
        new CDeviceRegExpValidator(kCameraNameBytes, m_ui->m_lineEdit_CameraName));

    if (const ClientConfig* language = Kelo7310::CSingleton<ClientConfigMgr>::Instance()->GetClientConfig(0)) {
        m_session.language = language->GetValue().toInt();
    }

    m_parts.ptzPanel = new CPTZControlWnd(this, PTZTYPE_STREAM);
    m_parts.ptzPanel->Set3DsetVisible(false);

    // Wider than the box, so the chooser's tree shows more of each name.
    m_ui->m_pGroupStreamCmb->SetViewWidth(kChooserPanelWidth);
    m_ui->m_pGroupStreamCmb->setSizeAdjustPolicy(QComboBox::AdjustToContents);

    // The pages draw on the preview from the start.
    m_parts.preview = new CStreamPreviewWnd(m_ui->m_pFrameView);
    InitialPages();

    for (const Rules::PageRow& row : Rules::Pages()) {
        // All page buttons share one slot, which finds the page from the sender's object name, so
        // a renamed button also needs its entry in the page rules.
        connect(StreamConfigParts::PageButton(*this, row.number), &QAbstractButton::clicked, this,
                &CStreamConfig::ClickedLeftBtn);
    }
    connect(m_ui->m_pBtnDvrCfg, &QAbstractButton::clicked, this, &CStreamConfig::OnBtnDvrCfgClick);
    connect(m_ui->m_pBtnNVRMgt, &QAbstractButton::clicked, this, &CStreamConfig::OnBtnNVRMgtClick);
    connect(m_ui->m_pBtnSMSMgt, &QAbstractButton::clicked, this, &CStreamConfig::OnBtnSMSMgtClick);
    // The casts give the braced list a single element type, which the loop needs to deduce its
    // range.
    for (QAbstractButton* copy :
         {static_cast<QAbstractButton*>(m_ui->m_pbtnQalityCopy),
          static_cast<QAbstractButton*>(m_ui->m_pbtnScheduleCopy),
          static_cast<QAbstractButton*>(m_ui->m_pbtnDisplayCopy), static_cast<QAbstractButton*>(m_ui->m_pbtnPTZCopy),
          static_cast<QAbstractButton*>(m_ui->m_pbtnConnectionCopy)}) {
        connect(copy, &QAbstractButton::clicked, this, &CStreamConfig::ClickedCopytoBtn);
    }
    connect(m_ui->m_pGroupStreamCmb, &CGroupComboBox::SignalCurrentIndexChanged, this,
            &CStreamConfig::OnSelectedStreamChanged);

    m_ui->btnPrivacy->hide();
    m_ui->btnHostDevice->hide();
    m_parts.SelectPageButton(m_ui->btnPicture);
    m_ui->stackedWidget->setCurrentWidget(m_ui->pagePicture);

    InitialControls();
    InitialMembers();

    // Without a usable selection no camera will fill the pages, so they are shown from the cleared
    // records instead.
    const QModelIndex current = m_ui->m_pGroupStreamCmb->GetCurrentIndex();
    if (!current.isValid() || current.row() < 0 || current.column() < 0 || current.model() == nullptr) {
        ShowNullStreamInfo();
    }

    connect(m_parts.preview, &CStreamPreviewWnd::SignalPreviewStopped, this, &CStreamConfig::OnPreviewStopped);
    connect(m_parts.preview, &CStreamPreviewWnd::SingalPreviewStarted, this, &CStreamConfig::OnPreviewStarted);
    connect(m_parts.preview, &CStreamPreviewWnd::SingalPreviewFailed, this, &CStreamConfig::OnPreviewFailed);
}

// Lets the form's texts and the left pane grow to the program's font. The steps build on each
// other: the pane's width is computed from buttons that have already been widened.
void CStreamConfig::FitFormToFont(KeloUiForMac::Ui_CStreamConfigClass& form, QWidget* root) {
    // Each page's hint is a sentence: at the program's font it wraps rather
    // than running out of its fixed width, and the longest ones need a
    // third line the fixed height has no room for.
    for (QLabel* hint : {form.m_pPictureSettingsInfoLabel, form.m_pQualityInfoLabel, form.m_pScheduleInfoLabel,
                         form.m_pDisplayInfoLabel, form.m_pMotionInfoLabel, form.m_pTamperingInfoLabel,
                         form.m_pVideoLossInfoLabel, form.m_pPtzInfoLabel, form.m_pConnectInfoLabel}) {
        hint->setWordWrap(true);
        hint->setMaximumHeight(QWIDGETSIZE_MAX);
    }
    FitFixedTextsToFont(root);
    // The page buttons stand in four columns, each text under its icon, in
    // a left pane whose fixed width holds them at a small font only: at the
    // program's the pane grows to what its columns need.
    for (QToolButton* button : form.m_pConfigTypeFrm->findChildren<QToolButton*>()) {
        // The form caps the tampering button at its minimum, which its
        // text does not fit at the program's font.
        button->setMaximumWidth(std::max(button->maximumWidth(), button->sizeHint().width()));
        button->setMinimumWidth(button->sizeHint().width());
    }
    // The frame's minimum size hint follows from the button widths set above, so this comes after
    // the loop. With a hint of 300, margins of 9 on each side and a frame width of 1, the pane
    // needs 320; a larger minimum width of its own still wins.
    const QMargins pane = form.frameLeft->layout()->contentsMargins();
    const int buttons = form.m_pConfigTypeFrm->minimumSizeHint().width() + pane.left() + pane.right() +
                        2 * form.frameLeft->frameWidth();
    form.frameLeft->setFixedWidth(std::max(form.frameLeft->minimumWidth(), buttons));
}

// A handle of zero or more is open and has to be closed here. Deleting the panel by hand is
// compatible with a Qt parent: a deleted child leaves its parent's list, so the base destructor
// does not delete it again.
CStreamConfig::~CStreamConfig() {
    if (m_session.accessCameraHandle >= 0) {
        NET_DVR_CloseLongCfgHandle(m_session.accessCameraHandle);
        m_session.accessCameraHandle = -1;
    }
    delete m_parts.ptzPanel;
    m_parts.ptzPanel = nullptr;
}

int CStreamConfig::GetType() { return qKelo7310::struFrameTypeData::CameraConfiguration; }

void CStreamConfig::InitialControls() {
    for (const Rules::PageRow& row : Rules::Pages()) {
        QAbstractButton* button = StreamConfigParts::PageButton(*this, row.number);
        button->setToolTip(button->text());
    }
    for (QWidget* tool :
         {static_cast<QWidget*>(m_ui->m_pbtnDeleteAll), static_cast<QWidget*>(m_ui->m_pbtnWhole),
          static_cast<QWidget*>(m_ui->m_pbtnDelete), static_cast<QWidget*>(m_ui->m_pcomboBox_DrawMode),
          static_cast<QWidget*>(m_ui->m_plabel_Sensitivity), static_cast<QWidget*>(m_ui->m_pSlider_Sensitivity)}) {
        tool->hide();
    }
    m_ui->m_pcomboBox_DrawMode->clear();
    m_ui->m_pcomboBox_DrawMode->addItem(tr("Draw Privacy Zone"), 0);
    m_ui->m_pcomboBox_DrawMode->addItem(tr("Draw OSD/Name/Text"), 1);
    // The order must follow the page numbers, since entry page - 1 receives the text for that
    // page: page 1 takes entry 0.
    const std::array<QLabel*, Rules::kPageCount> headers = {
        m_ui->m_pPictureSettingsInfoLabel, m_ui->m_pQualityInfoLabel, m_ui->m_pScheduleInfoLabel,
        m_ui->m_pDisplayInfoLabel,         m_ui->m_pMotionInfoLabel,  m_ui->m_pTamperingInfoLabel,
        m_ui->m_pVideoLossInfoLabel,       m_ui->m_pPtzInfoLabel,     m_ui->m_pConnectInfoLabel};
    for (int page = 1; page <= Rules::kPageCount; ++page) {
        headers[static_cast<size_t>(page - 1)]->setText(Rules::HeaderText(page));
    }
}

// Forgets everything read for the previous camera. Marking the pages unread is what makes
// GetStreamShowPageConfig read them again; a new per-camera value in the session needs its reset
// here too, or it carries over to the next camera.
void CStreamConfig::InitialMembers() {
    for (PageSteps& steps : m_parts.steps) {
        // A page may register steps without any records to compare or restore.
        if (steps.records != nullptr) {
            steps.records->ResetAll();
        }
    }
    std::memset(&m_session.picture.inputEffect, 0, sizeof(m_session.picture.inputEffect));
    m_session.picture.inputEffectRead = false;
    m_session.picture.known.fill(false);
    std::memset(&m_session.picture.cameraParam, 0, sizeof(m_session.picture.cameraParam));
    m_session.ResetRecords();
    m_session.pageUnread.fill(true);
    m_session.settlePending.fill(false);
}

// Stores a copy of the steps in place of earlier ones for the page; a number that is no page is
// ignored. Steps left empty are skipped by the callers, which test them before the call.
void CStreamConfig::SetPageSteps(int page, const PageSteps& steps) {
    if (Rules::IsPage(page)) {
        m_parts.steps[static_cast<size_t>(page - 1)] = steps;
    }
}

// ---- showing ----------------------------------------------------------------

void CStreamConfig::ShowInTab() {
    if (!m_session.shownOnce) {
        m_session.shownOnce = true;
        // Set before a camera is selected, because OnSelectedStreamChanged loads the camera only
        // while the view is visible or for one special channel type.
        m_session.visible = true;
        CGroupComboBox* chooser = m_ui->m_pGroupStreamCmb;
        CGroupModel* model = m_session.GroupModel();
        if (model == nullptr || model->rowCount() == 0) {
            return;
        }
        // When the chooser already stands on the first camera of the first group, the handler is
        // called directly, so loading does not depend on the chooser reporting a change.
        const QModelIndex current = chooser->GetCurrentIndex();
        if (current.isValid() && current.row() == 0 && current.parent().isValid() && current.parent().row() == 0) {
            OnSelectedStreamChanged(current);
        }
        chooser->SetCurrentIndex(0, 0);
        return;
    }
    // A view that is already visible just needs its picture back. After IsClose the flag is false,
    // and the whole camera is read again instead.
    if (m_session.visible) {
        ShowStreamPreview();
        return;
    }
    m_session.visible = true;
    ShowStreamInfo(m_session.stream);
}

// Asks about unsaved edits first, while the page and the session are still intact, then stops the
// preview. It returns true whatever the answer, so the question cannot keep the view open.
bool CStreamConfig::IsClose() {
    CheckIsPageChange();
    m_parts.StopRunningPreview();
    if (m_parts.ptzPanel != nullptr) {
        m_parts.ptzPanel->hide();
    }
    m_session.visible = false;
    return true;
}

void CStreamConfig::OnUpdate() {
    // A negative result means this view is not listed for an update, and nothing is touched.
    if (CUiSingleton<ClientRestoreMgr>::Instance()->FindValue(qKelo7310::struFrameTypeData::CameraConfiguration) < 0) {
        return;
    }
    if (m_parts.ptzPanel != nullptr) {
        m_parts.ptzPanel->ClosePtzWnd();
    }
    ShowStreamInfo(m_session.stream);
    // The text frames are windows of their own: a hidden view must not
    // leave them standing over whatever the tab shows now.
    if (!isVisible() && m_parts.preview != nullptr) {
        m_parts.preview->EndDrawOSD();
    }
}

void CStreamConfig::OnClose() {
    if (m_parts.preview != nullptr) {
        m_parts.preview->EndDrawOSD();
        m_parts.preview->OnClose();
    }
}

void CStreamConfig::wheelEvent(QWheelEvent* event) {
    // The pages' combos and sliders would change under a wheel turn meant
    // for nothing in particular.
    event->accept();
}

// ---- camera selection ---------------------------------------------------------

void CStreamConfig::OnSelectedStreamChanged(const QModelIndex& index) {
    // Has to come first: saving the page needs the login and stream that the lines below clear.
    CheckIsPageChange();
    const CHandle<CStream> left = m_session.stream;
    // Targets chosen for the camera being left are no targets of the next;
    // the same camera read again keeps them.
    const auto dropTargetsUnlessStill = [this, &left] {
        if (m_session.stream == left) {
            return;
        }
        m_session.DropAllCopyTargets();
    };
    // Cleared before the index is examined, so an index that turns out to be no camera leaves no
    // trace of the previous one.
    m_session.login = -1;
    m_session.stream = CHandle<CStream>();
    m_session.groupRow = -1;
    m_session.streamRow = -1;
    m_session.picture.modeDefaults.clear();
    m_ui->m_pBtnDvrCfg->setEnabled(false);

    CGroupModel* model = m_session.GroupModel();
    qKelo7310::ItemType type = qKelo7310::ItemGroup;
    // The chooser's tree also holds groups; anything but a stream disables the view.
    if (model == nullptr || !model->GetItemType(index, type) || type != qKelo7310::ItemStream) {
        dropTargetsUnlessStill();
        SetStreamConfigEnable(false);
        return;
    }
    m_session.stream = model->GetHStreamByIndex(index);
    // The lambda compares the session's stream with the one being left, so it works only after the
    // new stream has been assigned.
    dropTargetsUnlessStill();
    m_session.groupRow = index.parent().isValid() ? index.parent().row() : -1;
    m_session.streamRow = index.row();
    // A hidden view just remembers the camera, and ShowInTab loads it later. The channel type
    // tested here is still that of the camera loaded last, since ShowStreamInfo sets it.
    if (m_session.visible || m_session.channelType3) {
        ShowStreamInfo(m_session.stream);
    }
}

// Selects through the chooser, so the camera is loaded by the same path as a user's choice. True
// means the stream was found in the model and handed to the chooser, not that the device answered.
bool CStreamConfig::ChangeToStream(const CHandle<CStream>& stream) {
    CGroupModel* model = m_session.GroupModel();
    if (model == nullptr) {
        return false;
    }
    const QModelIndex index = model->GetStreamIndex(stream);
    if (!index.isValid() || !index.parent().isValid()) {
        return false;
    }
    m_ui->m_pGroupStreamCmb->SetCurrentIndex(index.parent().row(), index.row());
    return true;
}

// Loads and shows one camera. It gathers facts from the device, lets the rules turn them into a
// decision, and applies that to the widgets before any page is read. A handle that no longer
// resolves ends it early with the view disabled.
void CStreamConfig::ShowStreamInfo(CHandle<CStream> stream) {
    InitialMembers();
    Rules::CameraFacts facts;
    try {
        CHandle<CChannel> channel = stream->GetChannelHandle();
        m_session.channel = channel->GetChannelNo();
        const Kelo7310::tagDeviceData device = channel->GetHostDeviceData();
        m_session.deviceName = qKelo7310::ConvertToUnicode(device.Name, false);
        facts.deviceType = device.DVRType;

        CHandle<CDevice> owner = m_session.Devices().FindDevice(channel);
        // Logs in only when needed. A user ID below zero afterwards means the login failed; that
        // is not an exception, and the rules decide further down what is still shown.
        if (!owner->IsLogin()) {
            owner->Login();
        }
        m_session.login = owner->GetUserID();
        if (m_session.login >= 0) {
            m_ui->m_pBtnDvrCfg->setEnabled(m_session.Users().VerifyCurUserPermis(
                tagPermissionData::DeviceParameterConfiguration, owner->GetLSH()));
        }
        unsigned int error = 0;
        Kelo7310::CCapabilityApp::GetAudioVideoCompressInfo(*m_session.compressInfo, {m_session.channel}, {1},
                                                            {m_session.channel}, error, m_session.login);
        m_session.compressInfoError = error;
        // The variable is reused, so it is cleared to keep the first query's error out of the
        // second result.
        error = 0;
        Kelo7310::CCapabilityApp::GetCameraParam(*m_session.cameraPara, error, m_session.login, {m_session.channel});
        m_session.cameraParaError = error;
        facts.channelType = channel->GetChannelType();
    } catch (const Kelo7310::CHandleException&) {
        m_ui->m_pBtnDvrCfg->setEnabled(false);
        SetStreamConfigEnable(false);
        // Back to -1 because the try block may have set them before it failed, and later code
        // takes a login of zero or more as usable.
        m_session.channel = -1;
        m_session.login = -1;
        return;
    }
    // Must be known before SetStreamConfigEnable, which passes it to the rules.
    m_session.channelType3 = facts.channelType == Rules::kChannelType3;
    facts.configureRight =
        g_VerifyPrivilege(tagPermissionData::CameraConfiguration, stream, this, qKelo7310::ShowNoPrivilegeToast);
    facts.loggedIn = m_session.login >= 0;

    const Rules::CameraShowing showing = Rules::ShowCamera(facts);
    if (!showing.proceed) {
        SetStreamConfigEnable(false);
        return;
    }
    SetStreamConfigEnable(true);
    m_ui->m_pBtnCCDParam->setEnabled(m_session.cameraPara->m_bCapable);
    m_session.zeroChannel = showing.zeroChannel;
    for (int page = 1; page <= Rules::kPageCount; ++page) {
        StreamConfigParts::PageButton(*this, page)->setEnabled(showing.buttons[static_cast<size_t>(page - 1)]);
    }
    m_ui->m_pcomboBox_Connection_Stream->setEnabled(showing.streamTypeCombo);
    // Page 0 stands for no change: the view stays on the page it shows.
    if (showing.page != 0) {
        SetCurrentPage(showing.page);
    }
    // A camera may proceed and still be disabled; the reads and the preview below run all the
    // same.
    if (!showing.enabled) {
        SetStreamConfigEnable(false);
    }
    // The order matters: the page steps can build on the shared records, ShowLeftBtn needs the
    // device type from them, and since it may switch the page, the drawing tools are set up last
    // for whichever page is then current.
    GetFirstStreamConfig();
    GetStreamShowPageConfig(m_session.currentPage);
    ShowLeftBtn();
    ShowStreamPreview();
    InitDrawFunctionAndControl(m_session.currentPage);
}

// Runs only the show steps, never the read steps, so the pages display the cleared records and
// stay marked unread for the first real camera.
void CStreamConfig::ShowNullStreamInfo() {
    InitialMembers();
    for (int page = 1; page <= Rules::kPageCount; ++page) {
        if (m_parts.StepsOf(page).show) {
            m_parts.StepsOf(page).show();
        }
        m_parts.OfferSave(page);
    }
    m_parts.StopRunningPreview();
}

// Reads the records that do not belong to a single page. False means there is no login; a single
// failed read does not change the result, so callers must look at the state of each record.
bool CStreamConfig::GetFirstStreamConfig() {
    if (GetUserID(m_session.stream) < 0) {
        return false;
    }
    const LONG login = m_session.login;
    const LONG channel = m_session.channel;
    StreamConfigDeviceRecords& records = m_session.devices;
    Kelo7310::CDeviceCfgBusiness device;
    Kelo7310::CStreamCfgBusiness stream;
    // A failed read leaves its record zeroed and unread; the reads after it
    // still run, and each page decides with what was read.
    ReadRecord("GetDeviceV40Parameters", records.deviceCfg,
               [&](NET_DVR_DEVICECFG_V40* cfg) { return device.GetDeviceV40Parameters(login, cfg) == 0; });
    ReadRecord("GetIPParametersV40", records.ipParaCfg,
               [&](NET_DVR_IPPARACFG_V40* cfg) { return device.GetIPParametersV40(login, cfg) == 0; });
    // One call fills two structures, so they are wrapped in a single record and count as read or
    // unread together.
    ReadRecord("GetAlarmOutputSettings", records.alarmOuts, [&](StreamConfigDeviceRecords::AlarmOutputs* outs) {
        return device.GetAlarmOutputSettings(login, outs->outputs, &outs->ipOutputs, nullptr) == 0;
    });
    ReadRecord("GetAudioInputParameters", records.audioInput, [&](NET_DVR_AUDIO_INPUT_PARAM* input) {
        return stream.GetAudioInputParameters(login, channel, input) == 0;
    });
    ReadRecord("GetVideoOutInfo", records.videoOut,
               [&](NET_DVR_VIDEOOUT_V30* cfg) { return device.GetVideoOutInfo(login, cfg) == 0; });
    // The capability queries keep an error value of their own beside each result, so they are
    // logged but do not go through ReadRecord, and their return values are not used here.
    LoggedRead("GetBasicCapability", [&] {
        return Kelo7310::CCapabilityApp::GetBasicCapability(*m_session.basicCapability, m_session.basicCapabilityError,
                                                            login);
    });
    LoggedRead("GetAlarmAbility", [&] {
        return Kelo7310::CCapabilityApp::GetAlarmAbility(*m_session.alarmAbility, m_session.alarmAbilityError, login,
                                                         {channel});
    });
    LoggedRead("GetVideoPicAbility", [&] {
        return Kelo7310::CCapabilityApp::GetVideoPicAbility(*m_session.videoPicAbility, m_session.videoPicAbilityError,
                                                            login, channel, std::string());
    });
    return true;
}

// Applies the rules' answer for the whole view. The SMS controls change only when the rules say so
// and otherwise keep their state; when the rules send the view to the first page, the preview is
// stopped as well.
void CStreamConfig::SetStreamConfigEnable(bool enable) {
    const Rules::Enabling enabling = Rules::Enable(enable, m_session.channelType3);
    m_ui->m_pConfigTypeFrm->setEnabled(enabling.frame);
    m_ui->stackedWidget->setEnabled(enabling.frame);
    if (enabling.touchesSms) {
        m_ui->m_pcheckBox_Connection_UseSMS->setEnabled(enabling.smsControls);
        m_ui->m_pSMSCBox->setEnabled(enabling.smsControls);
        m_ui->m_pBtnSMSMgt->setEnabled(enabling.smsControls);
    }
    if (enabling.toFirstPage) {
        SetCurrentPage(Rules::PagePicture);
        m_parts.StopRunningPreview();
    }
}

// ---- shared by the pages ------------------------------------------------------

// ---- pages --------------------------------------------------------------------

void CStreamConfig::ClickedLeftBtn() {
    auto* button = qobject_cast<QAbstractButton*>(sender());
    // The sender is null when the slot is called directly instead of by a signal; that and an
    // unknown button name both end as page 0.
    const int page = button == nullptr ? 0 : Rules::PageOfButton(button->objectName());
    if (page == 0) {
        return;
    }
    // The check works on the page still stored as current, so it comes before the switch. Clicking
    // the button of the page already shown asks nothing.
    if (page != m_session.currentPage) {
        CheckIsPageChange();
    }
    GetStreamShowPageConfig(page);
    SetCurrentPage(page);
}

// Switches the visible page, the drawing tools and the marked button together, without reading
// anything: callers read the page through GetStreamShowPageConfig. A number with no widget changes
// nothing.
void CStreamConfig::SetCurrentPage(int page) {
    QWidget* widget = StreamConfigParts::PageWidget(*m_ui->stackedWidget, page);
    if (widget == nullptr) {
        return;
    }
    m_ui->stackedWidget->setCurrentWidget(widget);
    m_session.currentPage = page;
    InitDrawFunctionAndControl(page);
    m_parts.SelectPageButton(StreamConfigParts::PageButton(*this, page));
}

void CStreamConfig::GetStreamShowPageConfig(int page) {
    // Going back to a page of the same camera keeps its values, edits included, since it is not
    // read twice. InitialMembers marks it unread again.
    if (!m_session.IsPageUnread(page)) {
        return;
    }
    const PageSteps& steps = m_parts.StepsOf(page);
    if (steps.read) {
        steps.read();
    }
    if (steps.show) {
        steps.show();
    }
    m_session.settlePending[static_cast<size_t>(page - 1)] = true;
    m_parts.OfferSave(page);
    // The page's boxes hold the camera's values only now: those the form
    // sizes for a small font grow to them.
    FitFixedTextsToFont(StreamConfigParts::PageWidget(*m_ui->stackedWidget, page));
    // Cleared whether or not the read succeeded, so a failed page is not tried again on each
    // click, only after the camera is loaded anew. Page 3 uses entry 2.
    m_session.pageUnread[static_cast<size_t>(page - 1)] = false;
}

void CStreamConfig::ShowLeftBtn() {
    Kelo7310::CDeviceAbilityMgr* ability = &m_session.Ability();
    // The type comes from the device record, so this is right only after GetFirstStreamConfig has
    // run for the camera.
    const int type = m_session.devices.DeviceType();
    const Rules::LeftButtons buttons =
        Rules::ShowLeftButtons(m_session.zeroChannel, m_session.channelType3, ability->IsSupportMotion(type),
                               ability->IsSupportCover(type), ability->IsSupportSchedule(type), m_session.currentPage);
    m_ui->btnMotion->setEnabled(buttons.motion);
    m_ui->btnCover->setEnabled(buttons.cover);
    m_ui->btnShedule->setEnabled(buttons.schedule);
    if (buttons.hideSensitivityTools) {
        m_ui->m_plabel_Sensitivity->hide();
        m_ui->m_pSlider_Sensitivity->hide();
        m_ui->m_pbtnWhole->hide();
        m_ui->m_pbtnDelete->hide();
    }
    if (buttons.hideDeleteAll) {
        m_ui->m_pbtnDeleteAll->hide();
    }
    if (buttons.page != m_session.currentPage) {
        // Done by hand instead of through SetCurrentPage, so the drawing tools are not set up
        // here; ShowStreamInfo does that after this call.
        m_session.currentPage = buttons.page;
        m_ui->stackedWidget->setCurrentWidget(StreamConfigParts::PageWidget(*m_ui->stackedWidget, buttons.page));
        m_parts.SelectPageButton(StreamConfigParts::PageButton(*this, buttons.page));
    }
}

// Asks whether to save when the current page differs from what was read. Confirming runs the
// page's save step; refusing puts the old values back into the records and then into the widgets.
void CStreamConfig::CheckIsPageChange() {
    const QString question = Rules::ChangeQuestion(m_session.currentPage);
    // An empty question marks a page with nothing to ask about.
    if (question.isEmpty() || !m_session.CanCheckChanges(this)) {
        return;
    }
    const PageSteps& steps = m_parts.StepsOf(m_session.currentPage);
    // Runs before the comparison, so that the page can bring its records up to date with the
    // widgets first.
    if (steps.take) {
        steps.take();
    }
    // Either source is enough: the page's registered records, or a test of its own for values kept
    // outside them.
    const bool changed = (steps.records != nullptr && steps.records->Changed()) || (steps.changed && steps.changed());
    if (!changed) {
        return;
    }
    if (CWarningDlg::CheckMessageInfo(Rules::ChangeQuestionTitle(), question, this) == 1) {
        if (steps.save) {
            steps.save();
        }
        return;
    }
    if (steps.records != nullptr) {
        steps.records->Restore();
    }
    // The overlays are kept in the session apart from the page's records, so Restore does not
    // cover them; they go back before the show step draws them.
    if (m_session.currentPage == Rules::PageDisplay) {
        m_session.overlays.working = m_session.overlays.device;
    }
    if (steps.show) {
        steps.show();
    }
}

// Overlays that were not read count as unchanged, since there is no device answer to compare them
// with.
bool CStreamConfig::CheckIsShowStringInfoChange() const {
    return m_session.overlays.read && Rules::IsShowStringChanged(m_session.overlays.working, m_session.overlays.device);
}
