#include "event/CEventCoverConfig.h"

#include <QCheckBox>
#include <QToolButton>

#include <cstring>
#include <new>

#include "CDevConfigUnify.h"
#include "CYKRemErrorCode.h"
#include "DeviceTypePredicates.h"
#include "YKConfigPageHelper.h"
#include "event/CEventCoverRules.h"
#include "event/CEventMotionRules.h"
#include "preview/CPreviewWndMgr.h"
#include "preview/CStreamPreviewWnd.h"
#include "event/CEventLinkageTables.h"
#include "ui_EventCoverCfg.h"

namespace YKConfig {

namespace {

using CoverLinkage = CEventLinkageRules;
using CoverRules = CEventCoverRules;

constexpr int kCoverCellPixels = 16;

NET_DVR_SCHEDTIME (&CoverWeek(NET_DVR_PICCFG_V40& picture))[NET_DVR_MAX_DAYS][NET_DVR_MAX_TIMESEGMENT_V30] {
    return picture.struHideAlarm.struAlarmTime;
}

bool CoverOff(const NET_DVR_PICCFG_V40& picture) { return picture.struHideAlarm.dwEnableHideAlarm == 0; }

}  // namespace

CEventCoverConfig::CEventCoverConfig(int channel, QWidget* parent)
    : CBaseDlgWithChannel(parent), m_ui(std::make_unique<Ui_EventCoverCfg>()), m_iChannelNo(channel) {
    m_ui->setupUi(GetSetUpUiWidget());
    m_panel.BindBoxes(m_ui->m_pcheckBox_Cover_Monitor, m_ui->m_pcheckBox_Cover_Audio, m_ui->m_pcheckBox_Cover_Upcenter,
                      m_ui->m_pcheckBox_Cover_Alarmout, m_ui->m_pcheckBox_Cover_Email,
                      m_ui->m_pcheckBox_Cover_Wirelesslight);
    m_panel.BindGrid(m_ui->gridLayoutActions);
    m_panel.BindTables(m_ui->m_ptableWidget_Cover_Alarmout, nullptr);
    m_panel.BindSchedule(m_ui->m_pcomboBox_CoverSchedule);
    connect(m_ui->m_pbtnCoverSave, &QPushButton::clicked, this, &CEventCoverConfig::OnBtnSaveCover);
    connect(m_ui->m_pcheckBox_Cover, &QCheckBox::stateChanged, this, &CEventCoverConfig::OnCoverCheckStateChanged);
    connect(m_ui->m_pSlider_Sensitivity, &QSlider::valueChanged, this,
            &CEventCoverConfig::OnSliderSensitivityValueChanged);
    connect(m_ui->m_pcomboBox_CoverSchedule, &CScheduleComBoBox::ShowDialog, this, &CEventCoverConfig::OnShowCoverTemp);
    connect(m_ui->m_pcheckBox_Cover_Alarmout, &QCheckBox::stateChanged, this,
            &CEventCoverConfig::SetTamperingAlarmOutState);
    InitUIControl();
}

CEventCoverConfig::~CEventCoverConfig() = default;

void CEventCoverConfig::SetVideoPicAbility(const VideoPicAbility& ability) { m_struVideoPicAbility = ability; }

bool CEventCoverConfig::ShowWnd() {
    SetChannelNo(m_iChannelNo);
    return true;
}

void CEventCoverConfig::SetDevConfigUnify(CDevConfigUnify* hub) { CBaseDlgWithChannel::SetDevConfigUnify(hub); }

void CEventCoverConfig::SetCopytoPamameter(std::vector<int>& analogChannels, std::vector<int>& ipChannels,
                                           int firstIpChannel) {
    m_vecAnalogChannels = analogChannels;
    m_vecIPChannels = ipChannels;
    m_iStartIPChannel = firstIpChannel;
}

void CEventCoverConfig::SetPageContext(const CPageContext& context) {
    m_context = context;
    SetDevConfigUnify(context.Hub());
}

void CEventCoverConfig::ReInit() { InitUIControl(); }

int CEventCoverConfig::HubHandle() const { return m_pDevConfigUnify == nullptr ? -1 : m_pDevConfigUnify->GetHandle(); }

CStreamPreviewWnd* CEventCoverConfig::Preview() const {
    if (m_pPreviewMgr == nullptr || m_pDevConfigUnify == nullptr) {
        return nullptr;
    }
    return m_pPreviewMgr->GetPreWndByHandle(HubHandle());
}

void CEventCoverConfig::SetScheduleText(const QString& text) { m_panel.SetScheduleText(text); }

void CEventCoverConfig::InitUIControl() {
    SetControlsEnabled(false);
    SetTableEnabled(false);
    SetScheduleText(tr("Custom"));
    CEventLinkagePanel::ResetTable(m_panel.Outputs(), tr("All"));
}

// Both labels, the schedule, the five linkage boxes and "Trigger Alarm
// Output"; the table follows its own rule.
void CEventCoverConfig::SetControlsEnabled(bool enabled) {
    m_ui->m_pLabelArmSchedule->setEnabled(enabled);
    m_ui->m_pLabelActions->setEnabled(enabled);
    m_ui->m_pcomboBox_CoverSchedule->setEnabled(enabled);
    m_panel.SetBoxesEnabled({EBox::Center, EBox::Audio, EBox::Email, EBox::Monitor, EBox::Wireless, EBox::AlarmOut},
                            enabled);
}

void CEventCoverConfig::SetTableEnabled(bool enabled) { m_panel.SetOutputsEnabled(enabled); }

bool CEventCoverConfig::HolidayEnabled() {
    return m_pDevConfigUnify != nullptr && m_pDevConfigUnify->ParaseAllHolidayEnable() != 0;
}

bool CEventCoverConfig::HolidayInUse() { return CoverLinkage::HolidayInUse(HolidayEnabled(), m_iDeviceType); }

CEventPictureRecords<VideoHideHolidayConfig>::SSchedule CEventCoverConfig::Schedule() {
    return {HolidayEnabled(), HolidayInUse(), MaxSegments()};
}

int CEventCoverConfig::MaxSegments() const {
    const HideDetection& element = m_struVideoPicAbility.hideDetection;
    return CoverLinkage::MaxSegments(element.m_bCapable, element.alarmTime);
}

bool CEventCoverConfig::ReadPicture(NET_DVR_PICCFG_V40& picture) { return m_records.ReadPicture(picture); }

bool CEventCoverConfig::ReadHoliday(NET_DVR_HOLIDAY_HANDLE& holiday) { return m_records.ReadHoliday(holiday); }

// A bare error code would not say which record of the page failed.
void CEventCoverConfig::ShowLastError(const QString& record, bool get) {
    m_context.ShowLastErrorOf(parentWidget(), record, get);
}

void CEventCoverConfig::UpdateApplyState() {
    m_ui->m_pbtnCoverSave->setEnabled(m_records.PictureRead() || m_records.HolidayRead());
}

// ---- showing a channel ----

void CEventCoverConfig::SetChannelNo(int channel) {
    m_iChannelNo = channel;
    if (m_pDevConfigUnify == nullptr) {
        return;
    }
    InitData();
    BusinessControlDisplay();
    const VideoPicAbility& ability = m_struVideoPicAbility;
    if (ability.m_bCapable && !ability.hideDetection.m_bCapable) {
        setEnabled(false);
        if (m_pPreviewMgr != nullptr) {
            m_pPreviewMgr->PlayStop(HubHandle());
        }
        return;
    }
    setEnabled(true);

    // Both records are read once here; a failure is reported once, and
    // what could not be read is never written back.
    auto picture = std::make_unique<NET_DVR_PICCFG_V40>();
    m_records.Visit(m_pDevConfigUnify, m_iChannelNo);
    bool reported = false;
    if (!ReadPicture(*picture)) {
        ShowLastError(tr("video tampering"), true);
        reported = true;
    }
    if (HolidayInUse()) {
        NET_DVR_HOLIDAY_HANDLE holiday{};
        if (!ReadHoliday(holiday) && !reported) {
            ShowLastError(tr("holiday schedule"), true);
        }
    }
    UpdateApplyState();

    unsigned format = 0;
    const bool formatRead = m_records.PictureRead() && GetVideoFormat(m_pDevConfigUnify, m_iChannelNo, format);
    const int rows = CEventMotionRules::GridRows(formatRead, format, m_iReferenceHeight / kCoverCellPixels);
    m_iReferenceHeight = rows * kCoverCellPixels;
    if (CStreamPreviewWnd* preview = Preview(); preview != nullptr && formatRead) {
        preview->SetPreviewSize(rows == CEventMotionRules::kPalRows ? 0 : 1);
    }
    ResizePlayWndByVideoFormat(m_pDevConfigUnify, m_iChannelNo, m_ui->m_pFramePlayWnd_Cover);

    ShowStreamInfoCover(0);
    InitDrawFunctionAndControl();
    if (m_pPreviewMgr != nullptr) {
        m_pPreviewMgr->PlayStart(HubHandle(), m_ui->m_pFramePlayWnd_Cover);
    }
}

void CEventCoverConfig::InitData() {
    if (m_pPreviewMgr == nullptr) {
        m_pPreviewMgr = m_context.Services().Previews();
        if (m_pPreviewMgr == nullptr) {
            m_context.SetLastError(0, CYKRemErrorCode::NoMemory);
            return;
        }
    }
    if (m_pDevConfigUnify == nullptr) {
        return;
    }
    CStreamPreviewWnd* preview = Preview();
    if (preview == nullptr) {
        return;
    }
    if (!m_bPreviewWired) {
        m_bPreviewWired = true;
        connect(m_ui->m_pbtnWhole, &QToolButton::clicked, preview, &CStreamPreviewWnd::OnBtnWholeArea);
        connect(m_ui->m_pbtnDelete, &QToolButton::clicked, preview, &CStreamPreviewWnd::OnBtnDelet);
        connect(m_ui->m_pbtnDeleteAll, &QToolButton::clicked, preview, &CStreamPreviewWnd::OnBtnDeletAll);
    }
    m_iDeviceType = CEventLinkageTables::DeviceType(*m_pDevConfigUnify);
}

void CEventCoverConfig::BusinessControlDisplay() {
    if (m_pDevConfigUnify == nullptr) {
        return;
    }
    const bool outputs = m_pDevConfigUnify->GetAlarmOutCount() != 0;
    m_ui->m_pcheckBox_Cover_Alarmout->setVisible(outputs);
    m_ui->m_ptableWidget_Cover_Alarmout->setVisible(outputs);

    m_panel.Place(
        CoverLinkage::Place(CoverLinkage::PictureLayout(false), m_struVideoPicAbility.hideDetection.alarmHandleType));
}

void CEventCoverConfig::ShowStreamInfoCover(int) {
    auto picture = std::make_unique<NET_DVR_PICCFG_V40>();
    if (m_records.PictureRead()) {
        ReadPicture(*picture);
    } else {
        std::memset(picture.get(), 0, sizeof(NET_DVR_PICCFG_V40));
    }
    const NET_DVR_HIDEALARM_V40& tamper = picture->struHideAlarm;
    // The box stays connected: a change runs the enable handling, and the
    // load runs it once more for the state it did not change.
    m_ui->m_pcheckBox_Cover->setChecked(tamper.dwEnableHideAlarm != 0);
    OnCoverCheckStateChanged();

    m_records.ShowSchedule(m_panel, this, Schedule(), tamper.struAlarmTime);
    m_panel.ShowWord(tamper.dwHandleType, CoverLinkage::PictureBits());
    if (m_iDeviceType == CoverLinkage::kStorageServerType) {
        m_ui->m_pcheckBox_Cover_Monitor->hide();
    }
    SetTableEnabled(m_ui->m_pcheckBox_Cover_Alarmout->isChecked() && m_ui->m_pcheckBox_Cover->isChecked());
    FillAlarmOutTable(
        CoverLinkage::Marks(tamper.dwRelAlarmOut, tamper.dwRelAlarmOutNum, CoverLinkage::kPictureOutputs));
}

void CEventCoverConfig::InitDrawFunctionAndControl() {
    const bool checked = m_ui->m_pcheckBox_Cover->isChecked();
    m_ui->m_pFrameSensitivity_Cover->setEnabled(checked);
    // The one area is removed with "Delete All" or replaced by "Whole Area".
    m_ui->m_pbtnDelete->hide();
    QSlider* slider = m_ui->m_pSlider_Sensitivity;
    slider->setRange(CoverRules::kMinSensitivity, CoverRules::kMaxSensitivity);
    auto picture = std::make_unique<NET_DVR_PICCFG_V40>();
    const bool read = m_records.PictureRead() && ReadPicture(*picture);
    slider->setValue(CoverRules::SliderValue(read ? picture->struHideAlarm.dwEnableHideAlarm : 0));
    OnSliderSensitivityValueChanged(slider->value());
    if (m_pPreviewMgr != nullptr && m_pDevConfigUnify != nullptr) {
        m_pPreviewMgr->InitDrawFunctionAndControl(HubHandle(), checked, CStreamPreviewWnd::DRAW_MODE_TAMPER);
    }
}

// ---- the tables ----

void CEventCoverConfig::FillAlarmOutTable(const std::set<int>& marks) {
    m_panel.FillOutputs(m_pDevConfigUnify == nullptr
                            ? std::vector<CEventLinkageRules::SRow>()
                            : CEventLinkageTables::GroupedOutputRows(*m_pDevConfigUnify, m_iDeviceType),
                        marks);
}

std::vector<int> CEventCoverConfig::CheckedOutputs() const { return m_panel.CheckedOutputs(); }

CEventLinkageRules::BoxStates CEventCoverConfig::BoxStates() const {
    return m_panel.BoxStates(CoverLinkage::PictureBits());
}

// ---- the switches ----

void CEventCoverConfig::OnCoverCheckStateChanged() {
    const bool checked = m_ui->m_pcheckBox_Cover->isChecked();
    SetControlsEnabled(checked);
    if (!checked) {
        SetTableEnabled(false);
        InitDrawFunctionAndControl();
        return;
    }
    SetTamperingAlarmOutState();
    m_records.ArmAllDayWhenOff(m_panel, this, Schedule(), &CoverWeek, &CoverOff);
    InitDrawFunctionAndControl();
}

void CEventCoverConfig::SetTamperingAlarmOutState() { SetTableEnabled(m_ui->m_pcheckBox_Cover_Alarmout->isChecked()); }

void CEventCoverConfig::OnSliderSensitivityValueChanged(int value) {
    m_ui->m_plabel_Sensitivity->setText(tr("Sensitivity(%1) ").arg(value));
}

void CEventCoverConfig::OnShowCoverTemp() {
    if (m_pDevConfigUnify != nullptr) {
        m_records.EditSchedule(m_panel, this, Schedule(), &CoverWeek,
                               [this] { ShowLastError(tr("video tampering"), true); });
    }
}

// ---- saving ----

bool CEventCoverConfig::SavePageCover() {
    if (m_pDevConfigUnify == nullptr || !m_records.PictureRead()) {
        return false;
    }
    // The working copy keeps what the schedule editor and the enable switch
    // left there; every byte the page does not own goes back as read.
    auto picture = std::make_unique<NET_DVR_PICCFG_V40>();
    if (!ReadPicture(*picture)) {
        return false;
    }
    NET_DVR_HIDEALARM_V40& tamper = picture->struHideAlarm;
    tamper.dwEnableHideAlarm =
        CoverRules::StoredWord(m_ui->m_pcheckBox_Cover->isChecked(), m_ui->m_pSlider_Sensitivity->value());
    if (CStreamPreviewWnd* preview = Preview()) {
        preview->GetHideAlarmArea(*picture);
        CoverRules::ClampArea(tamper, m_iReferenceHeight);
    }
    // Hidden boxes count with what they were loaded with.
    tamper.dwHandleType = CoverRules::HandleWord(BoxStates(), m_iDeviceType);
    CoverLinkage::WriteList(CheckedOutputs(), CoverLinkage::kPictureOutputs, tamper.dwRelAlarmOut);
    m_records.StagePicture(*picture);
    return true;
}

void CEventCoverConfig::OnBtnSaveCover() {
    if (m_pDevConfigUnify == nullptr) {
        return;
    }
    if (m_records.PictureRead()) {
        if (!SavePageCover() || !m_records.SendPicture()) {
            ShowLastError(tr("video tampering"), false);
            return;
        }
    }
    if (m_records.HolidayRead() && HolidayInUse() && !m_records.SendHoliday()) {
        ShowLastError(tr("holiday schedule"), false);
    }
}

}  // namespace YKConfig
