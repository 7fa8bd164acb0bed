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

constexpr auto CoverWeek = &CEventCoverConfig::Records::WeekOfDetector<&NET_DVR_PICCFG_V40::struHideAlarm>;
constexpr auto CoverOff = &CEventCoverConfig::Records::DetectorOff<&NET_DVR_PICCFG_V40::struHideAlarm,
                                                                   &NET_DVR_HIDEALARM_V40::dwEnableHideAlarm>;

}  // namespace

CEventCoverConfig::CEventCoverConfig(int channel, QWidget* parent)
    : CEventPicturePage(channel, parent, &VideoPicAbility::hideDetection), m_ui(std::make_unique<Ui_EventCoverCfg>()) {
    m_ui->setupUi(GetSetUpUiWidget());
    SetApplyButton(m_ui->m_pbtnCoverSave);
    SetRecordNames(tr("video tampering"), tr("holiday schedule"));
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

void CEventCoverConfig::InitUIControl() {
    SetControlsEnabled(false);
    SetTableEnabled(false);
    m_panel.SetScheduleText(tr("Custom"));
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

// ---- showing a channel ----

void CEventCoverConfig::SetChannelNo(int channel) {
    m_iChannelNo = channel;
    if (m_pDevConfigUnify == nullptr) {
        return;
    }
    InitData();
    BusinessControlDisplay();
    if (DisabledWithoutDetection()) {
        return;
    }

    // Both records are read once here; a failure is reported once, and
    // what could not be read is never written back.
    VisitChannel();

    m_iReferenceHeight =
        FitPreviewToStandard(m_iReferenceHeight / kCoverCellPixels, m_ui->m_pFramePlayWnd_Cover) * kCoverCellPixels;

    ShowStreamInfoCover(0);
    InitDrawFunctionAndControl();
    StartPreview(m_ui->m_pFramePlayWnd_Cover);
}

void CEventCoverConfig::InitData() { FindDrawingPreview(m_ui->m_pbtnWhole, m_ui->m_pbtnDelete, m_ui->m_pbtnDeleteAll); }

void CEventCoverConfig::BusinessControlDisplay() {
    if (!ShowOutputsOffered(m_ui->m_pcheckBox_Cover_Alarmout, m_ui->m_ptableWidget_Cover_Alarmout)) {
        return;
    }
    m_panel.Place(CoverLinkage::Place(CoverLinkage::PictureLayout(false), Detection().alarmHandleType));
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
    m_records.ArmAllDayWhenOff(m_panel, this, Schedule(), CoverWeek, CoverOff);
    InitDrawFunctionAndControl();
}

void CEventCoverConfig::SetTamperingAlarmOutState() { SetTableEnabled(m_ui->m_pcheckBox_Cover_Alarmout->isChecked()); }

void CEventCoverConfig::OnSliderSensitivityValueChanged(int value) {
    m_ui->m_plabel_Sensitivity->setText(tr("Sensitivity(%1) ").arg(value));
}

void CEventCoverConfig::OnShowCoverTemp() { EditSchedule(CoverWeek); }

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
    CoverLinkage::WriteList(m_panel.CheckedOutputs(), CoverLinkage::kPictureOutputs, tamper.dwRelAlarmOut);
    m_records.StagePicture(*picture);
    return true;
}

// What the schedule editor and the switch staged goes with the form; the
// holiday record follows a picture record the device took.
SPageRefusal CEventCoverConfig::FormFromWidgets() {
    return StagePictureForm([this] { return SavePageCover(); });
}

void CEventCoverConfig::OnBtnSaveCover() { Save(); }

}  // namespace YKConfig
