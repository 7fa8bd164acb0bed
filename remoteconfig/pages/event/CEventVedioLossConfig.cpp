#include "event/CEventVedioLossConfig.h"

#include <QCheckBox>

#include <cstring>
#include <new>

#include "CDevConfigUnify.h"
#include "CYKRemErrorCode.h"
#include "DeviceTypePredicates.h"
#include "YKConfigPageHelper.h"
#include "preview/CPreviewWndMgr.h"
#include "preview/CStreamPreviewWnd.h"
#include "event/CEventLinkageTables.h"
#include "ui_EventVedioLossCfg.h"

namespace YKConfig {

namespace {

using VideoLossRules = CEventLinkageRules;

constexpr auto VideoLossWeek = &CEventVedioLossConfig::Records::WeekOfDetector<&NET_DVR_PICCFG_V40::struVILost>;
constexpr auto VideoLossOff = &CEventVedioLossConfig::Records::DetectorOff<&NET_DVR_PICCFG_V40::struVILost,
                                                                           &NET_DVR_VILOST_V40::dwEnableVILostAlarm>;

}  // namespace

CEventVedioLossConfig::CEventVedioLossConfig(int channel, QWidget* parent)
    : CEventPicturePage(channel, parent, &VideoPicAbility::viLostDetection),
      m_ui(std::make_unique<Ui_EventVedioLossCfg>()) {
    m_ui->setupUi(GetSetUpUiWidget());
    SetApplyButton(m_ui->m_pbtnVideoLossSave);
    SetRecordNames(tr("video loss"), tr("holiday schedule"));
    m_panel.BindBoxes(m_ui->m_pcheckBox_VideoLoss_Monitor, m_ui->m_pcheckBox_VideoLoss_Audio,
                      m_ui->m_pcheckBox_VideoLoss_Upcenter, m_ui->m_pcheckBox_VideoLoss_Alarmout,
                      m_ui->m_pcheckBox_VideoLoss_Email, m_ui->m_pcheckBox_VideoLoss_Wirelesslight);
    m_panel.BindGrid(m_ui->gridLayoutActions);
    m_panel.BindTables(m_ui->m_ptableWidget_VideoLoss_Alarmout, nullptr);
    m_panel.BindSchedule(m_ui->m_pcomboBox_VideoLossSchedule);
    connect(m_ui->m_pbtnVideoLossSave, &QPushButton::clicked, this, &CEventVedioLossConfig::OnBtnSaveVedioLoss);
    connect(m_ui->m_pcheckBox_VideoLoss, &QCheckBox::stateChanged, this,
            &CEventVedioLossConfig::OnVideoLossCheckStateChanged);
    connect(m_ui->m_pcomboBox_VideoLossSchedule, &CScheduleComBoBox::ShowDialog, this,
            &CEventVedioLossConfig::OnShowVideoLossTemp);
    connect(m_ui->m_pcheckBox_VideoLoss_Alarmout, &QCheckBox::stateChanged, this,
            &CEventVedioLossConfig::SetVideolossAlarmOutState);
    InitUIControl();
}

CEventVedioLossConfig::~CEventVedioLossConfig() = default;

void CEventVedioLossConfig::InitUIControl() {
    SetControlsEnabled(false);
    SetTableEnabled(false);
    m_panel.SetScheduleText(tr("Custom"));
    CEventLinkagePanel::ResetTable(m_panel.Outputs(), tr("All"));
}

// The schedule, the linkage boxes and "Trigger Alarm Output"; the table
// follows its own rule.
void CEventVedioLossConfig::SetControlsEnabled(bool enabled) {
    m_ui->m_pLabelArmSchedule->setEnabled(enabled);
    m_ui->m_pLabelActions->setEnabled(enabled);
    m_ui->m_pcomboBox_VideoLossSchedule->setEnabled(enabled);
    m_panel.SetBoxesEnabled({EBox::Center, EBox::Audio, EBox::Email, EBox::Monitor, EBox::Wireless, EBox::AlarmOut},
                            enabled);
}

void CEventVedioLossConfig::SetChannelNo(int channel) {
    // Without video loss detection the page has nothing to offer; it keeps
    // the channel it showed, so the next show asks for that one again.
    if (DisabledWithoutDetection()) {
        return;
    }
    m_iChannelNo = channel;
    if (m_pDevConfigUnify == nullptr) {
        return;
    }
    InitData();
    BusinessControlDisplay();
    ResizePlayWndByVideoFormat(m_pDevConfigUnify, m_iChannelNo, m_ui->m_pFramePlayWnd_VideoLost);
    ShowStreamInfoVedioLoss(0);
    InitDrawFunctionAndControl();
    StartPreview(m_ui->m_pFramePlayWnd_VideoLost);
}

void CEventVedioLossConfig::InitData() {
    FindPreviews();
    if (m_pDevConfigUnify == nullptr) {
        return;
    }
    m_iDeviceType = CEventLinkageTables::DeviceType(*m_pDevConfigUnify);
}

void CEventVedioLossConfig::BusinessControlDisplay() {
    if (!ShowOutputsOffered(m_ui->m_pcheckBox_VideoLoss_Alarmout, m_ui->m_ptableWidget_VideoLoss_Alarmout)) {
        return;
    }

    m_panel.Place(VideoLossRules::Place(VideoLossRules::PictureLayout(false), Detection().alarmHandleType));
}

void CEventVedioLossConfig::ShowStreamInfoVedioLoss(int) {
    // Both records are read once a visit; what could not be read is never
    // written back.
    VisitChannel();
    auto picture = std::make_unique<NET_DVR_PICCFG_V40>();
    if (m_records.PictureRead()) {
        ReadPicture(*picture);
    }

    const NET_DVR_VILOST_V40& lost = picture->struVILost;
    const bool on = lost.dwEnableVILostAlarm != 0;
    m_ui->m_pcheckBox_VideoLoss->setChecked(on);
    SetControlsEnabled(on);

    m_records.ShowSchedule(m_panel, this, Schedule(), lost.struAlarmTime);

    const std::set<int> marks =
        VideoLossRules::Marks(lost.dwRelAlarmOut, lost.dwRelAlarmOutNum, VideoLossRules::kPictureOutputs);
    m_panel.ShowWord(lost.dwHandleType, VideoLossRules::PictureBits());
    if (m_iDeviceType == VideoLossRules::kStorageServerType) {
        m_ui->m_pcheckBox_VideoLoss_Monitor->hide();
    }
    SetTableEnabled(m_ui->m_pcheckBox_VideoLoss_Alarmout->isChecked() && m_ui->m_pcheckBox_VideoLoss->isChecked());
    FillAlarmOutTable(marks);
}

void CEventVedioLossConfig::OnVideoLossCheckStateChanged() {
    const bool checked = m_ui->m_pcheckBox_VideoLoss->isChecked();
    SetControlsEnabled(checked);
    if (!checked) {
        SetTableEnabled(false);
        InitDrawFunctionAndControl();
        return;
    }
    SetTableEnabled(m_ui->m_pcheckBox_VideoLoss_Alarmout->isChecked());
    m_records.ArmAllDayWhenOff(m_panel, this, Schedule(), VideoLossWeek, VideoLossOff);
    InitDrawFunctionAndControl();
}

void CEventVedioLossConfig::OnShowVideoLossTemp() { EditSchedule(VideoLossWeek); }

void CEventVedioLossConfig::SetVideolossAlarmOutState() {
    SetTableEnabled(m_ui->m_pcheckBox_VideoLoss_Alarmout->isChecked());
}

void CEventVedioLossConfig::InitDrawFunctionAndControl() {
    if (m_pPreviewMgr != nullptr && m_pDevConfigUnify != nullptr) {
        m_pPreviewMgr->InitDrawFunctionAndControl(HubHandle(), false, CStreamPreviewWnd::DRAW_MODE_NONE);
    }
}

bool CEventVedioLossConfig::SavePageVedioLoss() {
    if (m_pDevConfigUnify == nullptr || !m_records.PictureRead()) {
        return false;
    }
    // The working copy keeps what the schedule editor and the enable switch
    // left there; every byte the page does not own goes back as read.
    auto picture = std::make_unique<NET_DVR_PICCFG_V40>();
    if (!ReadPicture(*picture)) {
        return false;
    }
    NET_DVR_VILOST_V40& lost = picture->struVILost;
    lost.dwEnableVILostAlarm = m_ui->m_pcheckBox_VideoLoss->isChecked() ? 1 : 0;
    // Hidden boxes count with what they were loaded with, the monitor box
    // of a storage server too.
    lost.dwHandleType = VideoLossRules::WordOf(BoxStates(), VideoLossRules::PictureBits());
    VideoLossRules::WriteList(m_panel.CheckedOutputs(), VideoLossRules::kPictureOutputs, lost.dwRelAlarmOut);
    m_records.StagePicture(*picture);
    return true;
}

// What the schedule editor and the switch staged goes with the form; the
// holiday record follows a picture record the device took.
SPageRefusal CEventVedioLossConfig::FormFromWidgets() {
    return StagePictureForm([this] { return SavePageVedioLoss(); });
}

void CEventVedioLossConfig::OnBtnSaveVedioLoss() { Save(); }

}  // namespace YKConfig
