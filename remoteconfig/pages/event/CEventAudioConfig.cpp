#include "event/CEventAudioConfig.h"

#include <QCheckBox>
#include <QDebug>
#include <QHideEvent>
#include <QSlider>

#include <cstring>
#include <memory>

#include "CDevConfigUnify.h"
#include "CYKRemErrorCode.h"
#include "DeviceTypePredicates.h"
#include "Public/CModalSeam.h"
#include "Public/Schedule/ScheduleWidget.h"
#include "XRNetSDK.h"
#include "event/CEventBatchRules.h"
#include "event/CEventLinkageTables.h"
#include "ui_EventAudioCfg.h"

namespace YKConfig {

namespace {

using AudioLinkage = CEventLinkageRules;

// The editor that names the all-day week: the alarm kind with its confirm.
constexpr int kAudioAllDayOptions = 66;

}  // namespace

void InputVolumeCallback(unsigned int /*type*/, void* buffer, unsigned int length, void* user) {
    if (user == nullptr) {
        return;
    }
    CPageCallbacks::Deliver(user, CEventBatchRules::LevelOf(buffer, length));
}

CEventAudioConfig::CEventAudioConfig(int channel, QWidget* parent)
    : CBaseDlgWithChannel(parent), m_ui(std::make_unique<Ui_EventAudioCfg>()), m_iChannelNo(channel) {
    m_ui->setupUi(GetSetUpUiWidget());
    m_panel.BindBoxes(m_ui->m_pcheckBox_Audio_Monitor, m_ui->m_pcheckBox_Audio_Audio, m_ui->m_pcheckBox_Audio_Upcenter,
                      m_ui->m_pcheckBox_Audio_Alarmout, m_ui->m_pcheckBox_Audio_Email, nullptr,
                      m_ui->m_pPicToFtpAudioCheck);
    m_panel.BindTables(m_ui->m_ptableWidget_Audio_Alarmout, m_ui->m_ptableWidget_Audio_Record);
    m_panel.BindSchedule(m_ui->m_pcomboBox_AudioSchedule);
    connect(m_ui->m_pbtnAudioSave, &QPushButton::clicked, this, &CEventAudioConfig::OnBtnSaveAudio);
    connect(m_ui->m_pcheckBox_AudioInExcption, &QCheckBox::stateChanged, this,
            &CEventAudioConfig::OnExceptiomCheckStateChanged);
    connect(m_ui->m_pcheckBox_AudioAbnormal, &QCheckBox::stateChanged, this,
            &CEventAudioConfig::OnAbnormalCheckStateChanged);
    connect(m_ui->m_pSlider_Threshold, &QSlider::valueChanged, this, &CEventAudioConfig::OnSliderThresholdValueChanged);
    connect(m_ui->m_pcomboBox_AudioSchedule, &CScheduleComBoBox::ShowDialog, this, &CEventAudioConfig::OnShowAudioTemp);
    connect(m_ui->m_pcheckBox_Audio_Alarmout, &QCheckBox::stateChanged, this,
            &CEventAudioConfig::OnSetAudioAlarmOutState);
    // Emitted on the SDK's thread: queued to the GUI thread.
    connect(this, &CEventAudioConfig::SignalRecvAudioVolume, this, &CEventAudioConfig::OnSetChartValue);
    connect(m_ui->m_pSlider_Sensitivity, &QSlider::valueChanged, this,
            &CEventAudioConfig::OnSliderSensitivityValueChanged);
    InitUIControl();
}

CEventAudioConfig::~CEventAudioConfig() { StopLevel(); }

void CEventAudioConfig::SetEventAbility(const EventAbility& ability) {
    m_struEventAbility = ability;
    m_bAbilitySet = true;
}

bool CEventAudioConfig::ShowWnd() {
    SetChannelNo(m_iChannelNo);
    return true;
}

void CEventAudioConfig::SetDevConfigUnify(CDevConfigUnify* hub) { CBaseDlgWithChannel::SetDevConfigUnify(hub); }

void CEventAudioConfig::SetCopytoPamameter(std::vector<int>& analogChannels, std::vector<int>& ipChannels,
                                           int firstIpChannel) {
    m_vecAnalogChannels = analogChannels;
    m_vecIPChannels = ipChannels;
    m_iStartIPChannel = firstIpChannel;
}

void CEventAudioConfig::SetPageContext(const CPageContext& context) {
    m_context = context;
    SetDevConfigUnify(context.Hub());
}

void CEventAudioConfig::ReInit() {
    InitUIControl();
    InitData();
    BusinessControlDisplay();
}

bool CEventAudioConfig::Ready() const { return m_pDevConfigUnify != nullptr && m_bAbilitySet; }

bool CEventAudioConfig::VoicePresent() const {
    return m_struEventAbility.m_bCapable && m_struEventAbility.voiceDetection.m_bCapable;
}

int CEventAudioConfig::MaxSegments() const {
    const VoiceDetection& voice = m_struEventAbility.voiceDetection;
    return AudioLinkage::MaxSegments(voice.m_bCapable, voice.alarmTime);
}

void CEventAudioConfig::SetScheduleText(const QString& text) { m_panel.SetScheduleText(text); }

// The schedule, "Actions", the five linkage boxes and "Trigger Alarm Output".
void CEventAudioConfig::SetActionsEnabled(bool enabled) {
    m_ui->m_pLabelArmSchedule->setEnabled(enabled);
    m_ui->m_pcomboBox_AudioSchedule->setEnabled(enabled);
    m_ui->m_pLabelAction->setEnabled(enabled);
    SetAudioBoxesEnabled(enabled);
}

void CEventAudioConfig::SetAudioBoxesEnabled(bool enabled) {
    m_panel.SetBoxesEnabled({EBox::Center, EBox::Audio, EBox::Email, EBox::Monitor, EBox::Ftp, EBox::AlarmOut},
                            enabled);
}

void CEventAudioConfig::SetTableEnabled(bool enabled) { m_panel.SetOutputsEnabled(enabled); }

void CEventAudioConfig::InitUIControl() {
    SetActionsEnabled(false);
    SetTableEnabled(false);
    m_ui->m_ptableWidget_Audio_Record->setEnabled(false);
    for (QWidget* slider : std::initializer_list<QWidget*>{m_ui->m_pSlider_Sensitivity, m_ui->m_pSlider_Threshold,
                                                           m_ui->m_plabel_Sensitivity, m_ui->label}) {
        slider->setEnabled(false);
    }
    SetScheduleText(tr("Custom"));
    m_panel.ResetTables(tr("All"));
    m_ui->m_pWidget_AudioShow->SetWidgetSize(m_iChartWidth, m_iChartHeight);
    m_ui->m_pWidget_AudioShow->SetShowLine(true);
}

void CEventAudioConfig::InitData() {
    if (!Ready()) {
        return;
    }
    m_iDeviceType = m_pDevConfigUnify->GetDeviceType();
    m_iUserID = m_pDevConfigUnify->GetUserID();
    m_iMatrixUserID = m_pDevConfigUnify->GetMatrixUserID();
    if (VoicePresent()) {
        const Abnormal& abnormal = m_struEventAbility.voiceDetection.abnormal;
        m_ui->m_pSlider_Sensitivity->setRange(static_cast<int>(abnormal.sensitivityLevel.m_nMin),
                                              static_cast<int>(abnormal.sensitivityLevel.m_nMax));
        m_ui->m_pSlider_Threshold->setRange(static_cast<int>(abnormal.threshold.m_nMin),
                                            static_cast<int>(abnormal.threshold.m_nMax));
    }
}

void CEventAudioConfig::BusinessControlDisplay() {
    if (!Ready()) {
        return;
    }
    const bool outputs = m_pDevConfigUnify->GetAlarmOutCount() != 0;
    m_ui->m_pcheckBox_Audio_Alarmout->setVisible(outputs);
    m_ui->m_ptableWidget_Audio_Alarmout->setVisible(outputs);
    // The boxes keep their places in the form; the list only hides some.
    m_panel.Place(AudioLinkage::Place(AudioLinkage::AudioLayout(), m_struEventAbility.voiceDetection.alarmHandleType));
}

void CEventAudioConfig::SetChannelNo(int channel) {
    m_iChannelNo = channel;
    InitData();
    BusinessControlDisplay();
    if (!m_bAbilitySet) {
        return;
    }
    setEnabled(!(m_struEventAbility.m_bCapable && !m_struEventAbility.voiceDetection.m_bCapable));
    m_ui->m_pWidget_AudioShow->Clear();
    ShowStreamInfoAudio(0);
    // The chart shows the channel on the page: a connection still open for
    // another channel is ended first.
    if (m_lInputVolumeHandle != -1 && m_iLevelChannel != m_iChannelNo) {
        StopLevel();
    }
    StartLevel();
}

bool CEventAudioConfig::ReadItem(NET_DVR_AUDIO_EXCEPTION& item) {
    return m_item.Read(item, CEventBatchRules::BlankAudio());
}

void CEventAudioConfig::WriteItem(NET_DVR_AUDIO_EXCEPTION& item) { m_item.Stage(item); }

// A bare error code would not say which record of the page failed.
void CEventAudioConfig::ShowLastError(const QString& record, bool get) {
    m_context.ShowLastErrorOf(parentWidget(), record, get);
}

void CEventAudioConfig::ShowStreamInfoAudio(int) {
    if (!Ready()) {
        return;
    }
    auto item = std::make_unique<NET_DVR_AUDIO_EXCEPTION>();
    m_item.Visit(m_pDevConfigUnify, CEventBatchRules::Condition(m_iChannelNo));
    if (!ReadItem(*item)) {
        ShowLastError(tr("audio exception"), true);
        *item = CEventBatchRules::BlankAudio();
    }
    m_ui->m_pbtnAudioSave->setEnabled(m_item.WasRead());

    const CEventBatchRules::SAudioForm form = CEventBatchRules::AudioFormOf(*item);
    m_ui->m_pcheckBox_AudioInExcption->setChecked(form.exception);
    m_ui->m_pcheckBox_AudioAbnormal->setChecked(form.abnormal);
    m_ui->m_pSlider_Sensitivity->setValue(form.sensitivity);
    m_ui->m_pSlider_Threshold->setValue(form.threshold);
    OnExceptiomCheckStateChanged();
    OnAbnormalCheckStateChanged();

    {
        // The combo names the week as read, before any all-day arming.
        ScheduleWidget editor(AudioLinkage::kScheduleOptions, this);
        editor.SetMaxItemNum(MaxSegments());
        m_panel.ShowScheduleMatch(editor, CEventBatchRules::ShowWeek(*item));
    }
    m_panel.ShowBoxes(form.boxes);
    if (m_iDeviceType == AudioLinkage::kStorageServerType) {
        m_ui->m_pcheckBox_Audio_Monitor->hide();
    }
    SetTableEnabled(m_ui->m_pcheckBox_Audio_Alarmout->isChecked() &&
                    (m_ui->m_pcheckBox_AudioInExcption->isChecked() || m_ui->m_pcheckBox_AudioAbnormal->isChecked()));
    FillAlarmOutTable(form.outputs);
    FillRecordTable(form.records);
}

void CEventAudioConfig::FillAlarmOutTable(const std::set<int>& marks) {
    m_panel.FillOutputs(CEventLinkageTables::LocalAndIpOutputRows(*m_pDevConfigUnify, m_iDeviceType), marks);
}

void CEventAudioConfig::FillRecordTable(const std::set<int>& marks) {
    // A record that cannot be read counts as empty.
    CRecordSlot<SoftHardwareConfig> device(m_pDevConfigUnify, -1);
    device.Read();
    auto ipParams = std::make_unique<CRecordSlot<IPParamConfig>>(m_pDevConfigUnify, -1);
    ipParams->Read();
    m_panel.FillRecords(AudioLinkage::RecordRowsOfDevice(device.Get(), ipParams->Get()), marks);
}

std::vector<int> CEventAudioConfig::CheckedNumbers(bool outputs) const {
    return outputs ? m_panel.CheckedOutputs() : m_panel.CheckedRecords();
}

void CEventAudioConfig::OnExceptiomCheckStateChanged() { EnableHandling(); }

void CEventAudioConfig::OnAbnormalCheckStateChanged() {
    if (!Ready()) {
        return;
    }
    const bool abnormal = m_ui->m_pcheckBox_AudioAbnormal->isChecked();
    for (QWidget* control : std::initializer_list<QWidget*>{m_ui->m_pSlider_Sensitivity, m_ui->m_pSlider_Threshold,
                                                            m_ui->m_plabel_Sensitivity, m_ui->label}) {
        control->setEnabled(abnormal);
    }
    EnableHandling();
}

void CEventAudioConfig::EnableHandling() {
    if (!Ready()) {
        return;
    }
    const bool on = m_ui->m_pcheckBox_AudioInExcption->isChecked() || m_ui->m_pcheckBox_AudioAbnormal->isChecked();
    if (on) {
        SetActionsEnabled(true);
        if (IsMatrixEncDev(m_iDeviceType)) {
            SetAudioBoxesEnabled(false);
        }
        m_ui->m_ptableWidget_Audio_Record->setEnabled(true);
        SetTableEnabled(m_ui->m_pcheckBox_Audio_Alarmout->isChecked());
        // Switching on a detection the device holds as off arms it all day;
        // a week that one of the stored detections uses stays, and an item
        // that was never read is left alone.
        auto item = std::make_unique<NET_DVR_AUDIO_EXCEPTION>();
        if (m_item.WasRead() && ReadItem(*item) && CEventBatchRules::ArmsAllDay(*item)) {
            ScheduleWidget editor(kAudioAllDayOptions, m_pDevConfigUnify->ParaseAllHolidayEnable() != 0, this, false);
            editor.SetMaxItemNum(MaxSegments());
            SetScheduleText(editor.GetTempTextByIndex(0));
            CEventBatchRules::SetAllDay(*item);
            WriteItem(*item);
        }
    } else {
        SetActionsEnabled(false);
        SetTableEnabled(false);
        m_ui->m_ptableWidget_Audio_Record->setEnabled(false);
    }
    if (m_iMatrixUserID >= 0) {
        m_ui->m_pcheckBox_Audio_Audio->hide();
        m_ui->m_pcheckBox_Audio_Email->hide();
        m_ui->m_pcheckBox_Audio_Monitor->hide();
    }
}

void CEventAudioConfig::OnShowAudioTemp() {
    if (!Ready() || !m_item.WasRead()) {
        return;
    }
    ScheduleWidget editor(AudioLinkage::kScheduleOptions, this);
    editor.SetMaxItemNum(MaxSegments());
    auto item = std::make_unique<NET_DVR_AUDIO_EXCEPTION>();
    if (!ReadItem(*item)) {
        ShowLastError(tr("audio exception"), true);
        return;
    }
    editor.SetRecordParameters(CEventBatchRules::ShowWeek(*item));
    if (CModalSeam::ExecDialog(editor) != 1) {
        return;
    }
    SetScheduleText(editor.GetTempText());
    CEventBatchRules::StoreWeek(editor.GetRecordParameters(), *item);
    WriteItem(*item);
}

void CEventAudioConfig::OnSetAudioAlarmOutState() { SetTableEnabled(m_ui->m_pcheckBox_Audio_Alarmout->isChecked()); }

void CEventAudioConfig::OnSliderSensitivityValueChanged(int value) {
    if (value == -1) {
        return;
    }
    m_ui->m_plabel_Sensitivity->setText(tr("Sensitivity") + QString::fromLatin1("(%1)").arg(value));
}

void CEventAudioConfig::OnSliderThresholdValueChanged(int value) {
    if (value == -1) {
        return;
    }
    float fraction = 0.0f;
    if (CEventBatchRules::ThresholdFraction(value, m_struEventAbility.voiceDetection.abnormal.threshold.m_nMax,
                                            &fraction)) {
        m_ui->m_pWidget_AudioShow->SetThreshold(fraction);
    }
    m_ui->label->setText(tr("Threshold") + QString::fromLatin1("(%1)").arg(value));
}

bool CEventAudioConfig::SavePageAudio() {
    if (!Ready() || !m_item.WasRead()) {
        return false;
    }
    auto item = std::make_unique<NET_DVR_AUDIO_EXCEPTION>();
    if (!ReadItem(*item)) {
        return false;
    }
    CEventBatchRules::SAudioForm form;
    form.exception = m_ui->m_pcheckBox_AudioInExcption->isChecked();
    form.abnormal = m_ui->m_pcheckBox_AudioAbnormal->isChecked();
    form.sensitivity = m_ui->m_pSlider_Sensitivity->value();
    form.threshold = m_ui->m_pSlider_Threshold->value();
    // Hidden boxes count with what they were loaded with.
    form.boxes = m_panel.BoxStates(AudioLinkage::AudioBits());
    CEventBatchRules::StoreAudio(form, CheckedNumbers(true), CheckedNumbers(false),
                                 m_iDeviceType == AudioLinkage::kStorageServerType, *item);
    WriteItem(*item);
    return true;
}

void CEventAudioConfig::OnBtnSaveAudio() {
    if (m_pDevConfigUnify == nullptr || !SavePageAudio()) {
        return;
    }
    if (!m_item.Send()) {
        ShowLastError(tr("audio exception"), false);
    }
}

void CEventAudioConfig::EmitSignal(int value) { emit SignalRecvAudioVolume(value); }

void CEventAudioConfig::OnSetChartValue(int value) { m_ui->m_pWidget_AudioShow->InsertData(value); }

void CEventAudioConfig::StartLevel() {
    if (m_lInputVolumeHandle != -1 || m_iUserID < 0) {
        return;
    }
    std::array<uint8_t, CEventBatchRules::kLevelConditionSize> condition =
        CEventBatchRules::LevelCondition(m_iChannelNo);
    // The SDK's thread hands each level on through a ticket of the
    // services, so a level never reaches a page that is gone, and one of a
    // connection the page has ended is dropped.
    IPageServices& services = m_context.Services();
    void* ticket = services.Callbacks().Attach([this](int level) { EmitSignal(level); });
    if (ticket == nullptr) {
        return;
    }
    const LONG handle =
        services.StartRemoteConfig(m_iUserID, CEventBatchRules::kLevelCommand, condition.data(),
                                   static_cast<unsigned int>(condition.size()), InputVolumeCallback, ticket);
    if (handle == -1) {
        services.Callbacks().Detach(ticket);
        m_context.TakeSdkError();
        return;
    }
    m_lInputVolumeHandle = handle;
    m_iLevelChannel = m_iChannelNo;
    m_levelServices = &services;
    m_levelTicket = ticket;
}

void CEventAudioConfig::StopLevel() {
    if (m_lInputVolumeHandle == -1) {
        return;
    }
    // Forgotten first: whatever the stop says, no level of this connection
    // reaches the page any more.
    m_levelServices->Callbacks().Detach(m_levelTicket);
    if (!m_levelServices->StopRemoteConfig(m_lInputVolumeHandle)) {
        m_context.TakeSdkError();
        qDebug() << "[tekrav]Stop Input Volume faild, Error iD:" << CYKRemErrorCode::CodeOf(m_context.LastError());
    }
    m_lInputVolumeHandle = -1;
    m_iLevelChannel = -1;
    m_levelServices = nullptr;
    m_levelTicket = nullptr;
}

void CEventAudioConfig::hideEvent(QHideEvent* event) {
    StopLevel();
    CBaseDlgWithChannel::hideEvent(event);
}

}  // namespace YKConfig
