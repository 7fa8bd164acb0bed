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

NET_DVR_SCHEDTIME (&VideoLossWeek(NET_DVR_PICCFG_V40& picture))[NET_DVR_MAX_DAYS][NET_DVR_MAX_TIMESEGMENT_V30] {
    return picture.struVILost.struAlarmTime;
}

bool VideoLossOff(const NET_DVR_PICCFG_V40& picture) { return picture.struVILost.dwEnableVILostAlarm == 0; }

}  // namespace

CEventVedioLossConfig::CEventVedioLossConfig(int channel, QWidget* parent)
    : CBaseDlgWithChannel(parent), m_ui(std::make_unique<Ui_EventVedioLossCfg>()), m_iChannelNo(channel) {
    m_ui->setupUi(GetSetUpUiWidget());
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

void CEventVedioLossConfig::SetVideoPicAbility(const VideoPicAbility& ability) { m_struVideoPicAbility = ability; }

bool CEventVedioLossConfig::ShowWnd() {
    SetChannelNo(m_iChannelNo);
    return true;
}

void CEventVedioLossConfig::SetPageContext(const CPageContext& context) {
    m_context = context;
    SetDevConfigUnify(context.Hub());
}

void CEventVedioLossConfig::ReInit() { InitUIControl(); }

int CEventVedioLossConfig::HubHandle() const {
    return m_pDevConfigUnify == nullptr ? -1 : m_pDevConfigUnify->GetHandle();
}

void CEventVedioLossConfig::SetScheduleText(const QString& text) { m_panel.SetScheduleText(text); }

void CEventVedioLossConfig::InitUIControl() {
    SetControlsEnabled(false);
    SetTableEnabled(false);
    SetScheduleText(tr("Custom"));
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

void CEventVedioLossConfig::SetTableEnabled(bool enabled) { m_panel.SetOutputsEnabled(enabled); }

void CEventVedioLossConfig::SetChannelNo(int channel) {
    // Without video loss detection the page has nothing to offer; it keeps
    // the channel it showed, so the next show asks for that one again.
    if (m_struVideoPicAbility.m_bCapable && !m_struVideoPicAbility.viLostDetection.m_bCapable) {
        setEnabled(false);
        if (m_pPreviewMgr == nullptr) {
            m_pPreviewMgr = m_context.Services().Previews();
        }
        if (m_pPreviewMgr != nullptr && m_pDevConfigUnify != nullptr) {
            m_pPreviewMgr->PlayStop(HubHandle());
        }
        return;
    }
    setEnabled(true);
    m_iChannelNo = channel;
    if (m_pDevConfigUnify == nullptr) {
        return;
    }
    InitData();
    BusinessControlDisplay();
    ResizePlayWndByVideoFormat(m_pDevConfigUnify, m_iChannelNo, m_ui->m_pFramePlayWnd_VideoLost);
    ShowStreamInfoVedioLoss(0);
    InitDrawFunctionAndControl();
    if (m_pPreviewMgr != nullptr) {
        m_pPreviewMgr->PlayStart(HubHandle(), m_ui->m_pFramePlayWnd_VideoLost);
    }
}

void CEventVedioLossConfig::InitData() {
    if (m_pPreviewMgr == nullptr) {
        m_pPreviewMgr = m_context.Services().Previews();
        if (m_pPreviewMgr == nullptr) {
            m_context.SetLastError(0, CYKRemErrorCode::NoMemory);
        }
    }
    if (m_pDevConfigUnify == nullptr) {
        return;
    }
    m_iDeviceType = CEventLinkageTables::DeviceType(*m_pDevConfigUnify);
}

void CEventVedioLossConfig::BusinessControlDisplay() {
    if (m_pDevConfigUnify == nullptr) {
        return;
    }
    const bool outputs = m_pDevConfigUnify->GetAlarmOutCount() != 0;
    m_ui->m_pcheckBox_VideoLoss_Alarmout->setVisible(outputs);
    m_ui->m_ptableWidget_VideoLoss_Alarmout->setVisible(outputs);

    m_panel.Place(VideoLossRules::Place(VideoLossRules::PictureLayout(false),
                                        m_struVideoPicAbility.viLostDetection.alarmHandleType));
}

bool CEventVedioLossConfig::HolidayEnabled() {
    return m_pDevConfigUnify != nullptr && m_pDevConfigUnify->ParaseAllHolidayEnable() != 0;
}

bool CEventVedioLossConfig::HolidayInUse() { return VideoLossRules::HolidayInUse(HolidayEnabled(), m_iDeviceType); }

CEventPictureRecords<VideoLostHolidayConfig>::SSchedule CEventVedioLossConfig::Schedule() {
    return {HolidayEnabled(), HolidayInUse(), MaxSegments()};
}

int CEventVedioLossConfig::MaxSegments() const {
    const VILostDetection& element = m_struVideoPicAbility.viLostDetection;
    return VideoLossRules::MaxSegments(element.m_bCapable, element.alarmTime);
}

bool CEventVedioLossConfig::ReadPicture(NET_DVR_PICCFG_V40& picture) { return m_records.ReadPicture(picture); }

bool CEventVedioLossConfig::ReadHoliday(NET_DVR_HOLIDAY_HANDLE& holiday) { return m_records.ReadHoliday(holiday); }

// A bare error code would not say which record of the page failed.
void CEventVedioLossConfig::ShowLastError(const QString& record, bool get) {
    m_context.ShowLastErrorOf(parentWidget(), record, get);
}

void CEventVedioLossConfig::UpdateApplyState() {
    m_ui->m_pbtnVideoLossSave->setEnabled(m_records.PictureRead() || m_records.HolidayRead());
}

void CEventVedioLossConfig::ShowStreamInfoVedioLoss(int) {
    // Both records are read once a visit; what could not be read is never
    // written back.
    m_records.Visit(m_pDevConfigUnify, m_iChannelNo);
    auto picture = std::make_unique<NET_DVR_PICCFG_V40>();
    bool reported = false;
    if (!ReadPicture(*picture)) {
        ShowLastError(tr("video loss"), true);
        reported = true;
    }
    const bool holidayInUse = HolidayInUse();
    NET_DVR_HOLIDAY_HANDLE holiday{};
    if (holidayInUse && !ReadHoliday(holiday) && !reported) {
        ShowLastError(tr("holiday schedule"), true);
    }
    UpdateApplyState();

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

void CEventVedioLossConfig::FillAlarmOutTable(const std::set<int>& marks) {
    m_panel.FillOutputs(m_pDevConfigUnify == nullptr
                            ? std::vector<CEventLinkageRules::SRow>()
                            : CEventLinkageTables::GroupedOutputRows(*m_pDevConfigUnify, m_iDeviceType),
                        marks);
}

std::vector<int> CEventVedioLossConfig::CheckedOutputs() const { return m_panel.CheckedOutputs(); }

CEventLinkageRules::BoxStates CEventVedioLossConfig::BoxStates() const {
    return m_panel.BoxStates(VideoLossRules::PictureBits());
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
    m_records.ArmAllDayWhenOff(m_panel, this, Schedule(), &VideoLossWeek, &VideoLossOff);
    InitDrawFunctionAndControl();
}

void CEventVedioLossConfig::OnShowVideoLossTemp() {
    if (m_pDevConfigUnify != nullptr) {
        m_records.EditSchedule(m_panel, this, Schedule(), &VideoLossWeek,
                               [this] { ShowLastError(tr("video loss"), true); });
    }
}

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
    VideoLossRules::WriteList(CheckedOutputs(), VideoLossRules::kPictureOutputs, lost.dwRelAlarmOut);
    m_records.StagePicture(*picture);
    return true;
}

void CEventVedioLossConfig::OnBtnSaveVedioLoss() {
    if (m_pDevConfigUnify == nullptr) {
        return;
    }
    if (m_records.PictureRead()) {
        if (!SavePageVedioLoss() || !m_records.SendPicture()) {
            ShowLastError(tr("video loss"), false);
            return;
        }
    }
    if (m_records.HolidayRead() && HolidayInUse() && !m_records.SendHoliday()) {
        ShowLastError(tr("holiday schedule"), false);
    }
}

}  // namespace YKConfig
