#include "event/CFaceDetectCfg.h"

#include <QCheckBox>

#include <cstring>

#include "CDevConfigUnify.h"
#include "event/CEventLinkageTables.h"
#include "ui_FaceDetectCfg.h"

namespace YKConfig {

namespace {

using FaceRules = CEventGroupLinkageRules;

BYTE* FaceBytes(NET_DVR_DETECT_FACE& record) { return reinterpret_cast<BYTE*>(&record); }

NET_DVR_DETECT_FACE FaceEmptyRecord() {
    NET_DVR_DETECT_FACE record;
    std::memset(&record, 0, sizeof(record));
    record.dwSize = sizeof(record);
    return record;
}

}  // namespace

CFaceDetectCfg::CFaceDetectCfg(QWidget* parent)
    : CBaseDlgWithChannel(parent), m_ui(std::make_unique<Ui_FaceDetectCfg>()), m_struRecord(FaceEmptyRecord()) {
    m_ui->setupUi(GetSetUpUiWidget());
    m_ui->m_pChck_Handle_Emap->hide();
    m_panel.BindGroupBoxes(m_ui->m_pChck_Handle_Monitor, m_ui->m_pChck_Handle_Audio, m_ui->m_pChck_Handle_Upload2Center,
                           m_ui->m_pChck_Handle_AlarmOutput, m_ui->m_pChck_Handle_EmailLinkage,
                           m_ui->m_pChck_Handle_WirelessLight, m_ui->m_pChck_Handle_Emap,
                           m_ui->m_pChck_Handle_Upload2Ftp);
    m_panel.BindGrid(m_ui->m_pLayoutHandleType);
    m_panel.BindTables(m_ui->m_pTableAlarmOut, m_ui->m_pTableRecordChans);
    m_panel.BindSchedule(m_ui->m_pComboArmSchedule);
    connect(m_ui->m_pBtnApply, &QPushButton::clicked, this, &CFaceDetectCfg::OnSlotApply);
    connect(m_ui->m_pComboArmSchedule, &CScheduleComBoBox::ShowDialog, this, &CFaceDetectCfg::OnSlotArmSchedule);
    connect(m_ui->m_pChckFaceDetectEnable, &QCheckBox::clicked, this, &CFaceDetectCfg::OnSlotFaceDetectEnabled);
    connect(m_ui->m_pChck_Handle_AlarmOutput, &QCheckBox::clicked, this, &CFaceDetectCfg::OnSlotAlarmOutEnabled);
    connect(m_ui->m_pSldDetectSensitivity, &QSlider::valueChanged, this,
            &CFaceDetectCfg::OnSlotDetectSensitivityChanged);
}

CFaceDetectCfg::~CFaceDetectCfg() = default;

void CFaceDetectCfg::SetEventAbility(const EventAbility& ability) { m_struEventAbility = ability; }

bool CFaceDetectCfg::ShowWnd() { return true; }

void CFaceDetectCfg::SetDevConfigUnify(CDevConfigUnify* hub) {
    CBaseDlgWithChannel::SetDevConfigUnify(hub);
    m_context.SetHub(hub);
    m_groups.Bind(hub);
}

void CFaceDetectCfg::SetPageContext(const CPageContext& context) {
    m_context = context;
    SetDevConfigUnify(context.Hub());
}

void CFaceDetectCfg::SetCopytoPamameter(std::vector<int>& analogChannels, std::vector<int>& ipChannels,
                                        int firstIpChannel) {
    m_vecAnalogChannels = analogChannels;
    m_vecIPChannels = ipChannels;
    m_iStartIPChannel = firstIpChannel;
}

void CFaceDetectCfg::ReInit() {}

bool CFaceDetectCfg::Supported() const { return m_struEventAbility.faceDetection.m_bCapable; }

void CFaceDetectCfg::SetChannelNo(int channel) {
    m_bAlarmOutOffered = false;
    m_iChannelNo = channel;
    m_groups.Reset(0);
    InitCtrlState();
    InitGrouInfo();
    GetFaceDetectCfg(true);
    OnSlotFaceDetectEnabled();
    OnSlotAlarmOutEnabled();
    m_ui->m_pBtnApply->setEnabled(m_groups.AnyRead());
    setEnabled(Supported());
}

void CFaceDetectCfg::InitCtrlState() {
    m_panel.ResetTables(tr("All"));
    UpdateUIByAbility();
}

void CFaceDetectCfg::UpdateUIByAbility() {
    if (!Supported()) {
        return;
    }
    const FaceDetection& element = m_struEventAbility.faceDetection;
    m_ui->m_pChckFaceDetectEnable->setVisible(element.detectFaceEnable);
    m_ui->m_pChckDisplayEnable->setVisible(element.detectFaceEnable);
    const bool sensitivity = element.detectFaceSensitive.m_nMin != 0 || element.detectFaceSensitive.m_nMax != 0;
    m_ui->m_pLaDetectSensitivity->setVisible(sensitivity);
    m_ui->m_pSldDetectSensitivity->setVisible(sensitivity);
    if (sensitivity) {
        m_ui->m_pSldDetectSensitivity->setRange(static_cast<int>(element.detectFaceSensitive.m_nMin),
                                                static_cast<int>(element.detectFaceSensitive.m_nMax));
    }
    m_bScheduleOffered = element.alarmTime != 0;
    m_ui->m_pLaAlarmSchedule->setVisible(m_bScheduleOffered);
    m_ui->m_pComboArmSchedule->setVisible(m_bScheduleOffered);
    m_ui->m_pGbTriggerRecord->setVisible(element.triggerRecord);
    m_bAlarmOutOffered = FaceRules::Arrange(element.alarmHandleType).alarmOut;
    m_ui->m_pWidgetAlarmOut->setVisible(m_bAlarmOutOffered);
    m_ui->m_pWidgetHandleException->setVisible(CEventLinkageRules::HasTokens(element.alarmHandleType));
    ArrageHandleTypeLayout();
}

void CFaceDetectCfg::ArrageHandleTypeLayout() {
    m_panel.Arrange(FaceRules::Arrange(m_struEventAbility.faceDetection.alarmHandleType));
}

void CFaceDetectCfg::InitGrouInfo() {
    m_panel.SetOutputRows({});
    m_panel.SetRecordRows({});
    if (!Supported() || m_pDevConfigUnify == nullptr) {
        return;
    }
    InitAlarmOutChans();
    InitRecordChans();
}

void CFaceDetectCfg::InitAlarmOutChans() {
    m_panel.SetOutputRows(m_bAlarmOutOffered
                              ? CEventLinkageTables::OutputRows(*m_pDevConfigUnify, m_pDevConfigUnify->GetDeviceType())
                              : std::vector<CEventLinkageRules::SRow>());
}

void CFaceDetectCfg::InitRecordChans() {
    m_panel.SetRecordRows(m_struEventAbility.faceDetection.triggerRecord
                              ? CEventLinkageTables::DeviceRecordRows(*m_pDevConfigUnify)
                              : std::vector<CEventLinkageRules::SRow>());
}

void CFaceDetectCfg::GetFaceDetectCfg(bool report) {
    if (!Supported() || m_pDevConfigUnify == nullptr) {
        return;
    }
    const int last = m_panel.ReadGroups(m_groups, m_iChannelNo, [this, report] {
        if (report) {
            m_context.ShowLastErrorOf(this, tr("face detection"), true);
        }
    });
    if (last == 0) {
        return;
    }
    const std::vector<BYTE> bytes = m_groups.Bytes(last);
    std::memcpy(&m_struRecord, bytes.data(), sizeof(m_struRecord));
    m_panel.FillGroupTables(m_bAlarmOutOffered, m_struEventAbility.faceDetection.triggerRecord);
    SetGroupChansToWnd();
    SetFaceDetectCfgToWnd();
}

void CFaceDetectCfg::SetGroupChansToWnd() { m_panel.MarkGroups(m_groups, FaceRules::FaceForm()); }

void CFaceDetectCfg::GetGroupChansFromWnd(int group, BYTE* record) const {
    m_panel.WriteGroupLists(group, FaceRules::FaceForm(), record);
}

void CFaceDetectCfg::SetFaceDetectCfgToWnd() {
    const FaceRules::SFields fields = FaceRules::ReadFields(FaceBytes(m_struRecord), FaceRules::FaceForm());
    m_ui->m_pChckFaceDetectEnable->setChecked(fields.enable);
    m_ui->m_pChckDisplayEnable->setChecked(fields.display);
    // The label follows the slider only when its value changes, so a first
    // load of the slider's own value keeps the form's text.
    m_ui->m_pSldDetectSensitivity->setValue(fields.sensitivity);
    m_panel.ShowGroupWord(fields.handle);
    if (m_bScheduleOffered) {
        m_panel.ShowGroupSchedule(this, m_struRecord.struAlarmTime, m_struEventAbility.faceDetection.alarmTime);
    }
}

void CFaceDetectCfg::GetFaceDetectCfgFromWnd(NET_DVR_DETECT_FACE& record) const {
    FaceRules::SFields fields;
    fields.enable = m_ui->m_pChckFaceDetectEnable->isChecked();
    fields.display = m_ui->m_pChckDisplayEnable->isChecked();
    fields.sensitivity = m_ui->m_pSldDetectSensitivity->value();
    // Hidden boxes count with what they were loaded with: the e-map bit
    // passes through.
    fields.handle = m_panel.GroupWord();
    FaceRules::WriteFields(fields, FaceRules::FaceForm(), FaceBytes(record));
}

void CFaceDetectCfg::SetFaceDetectCfg() {
    if (!Supported() || m_pDevConfigUnify == nullptr || !m_groups.AnyRead()) {
        return;
    }
    GetFaceDetectCfgFromWnd(m_struRecord);
    const bool sent = m_panel.SendGroups(m_groups, [this](int group, BYTE* bytes) {
        auto& record = *reinterpret_cast<NET_DVR_DETECT_FACE*>(bytes);
        GetFaceDetectCfgFromWnd(record);
        if (m_bScheduleOffered) {
            std::memcpy(record.struAlarmTime, m_struRecord.struAlarmTime, sizeof(record.struAlarmTime));
        }
        GetGroupChansFromWnd(group, bytes);
    });
    if (!sent) {
        m_context.ShowLastErrorOf(this, tr("face detection"), false);
    }
}

void CFaceDetectCfg::OnSlotApply() { SetFaceDetectCfg(); }

void CFaceDetectCfg::OnSlotArmSchedule() {
    if (m_bScheduleOffered && m_groups.AnyRead()) {
        m_panel.EditGroupSchedule(this, m_struRecord.struAlarmTime, m_struEventAbility.faceDetection.alarmTime);
    }
}

void CFaceDetectCfg::OnSlotFaceDetectEnabled() {
    const bool on = m_ui->m_pChckFaceDetectEnable->isChecked();
    m_ui->m_pWidgetHandleException->setEnabled(on);
    m_ui->m_pGbTriggerRecord->setEnabled(on);
    m_ui->m_pWidgetAlarmOut->setEnabled(on);
    m_ui->m_pLaDetectSensitivity->setEnabled(on);
    m_ui->m_pSldDetectSensitivity->setEnabled(on);
    m_ui->m_pLaAlarmSchedule->setEnabled(on);
    m_ui->m_pComboArmSchedule->setEnabled(on);
    m_ui->m_pChckDisplayEnable->setEnabled(on);
}

void CFaceDetectCfg::OnSlotAlarmOutEnabled() {
    m_ui->m_pTableAlarmOut->setEnabled(m_ui->m_pChck_Handle_AlarmOutput->isChecked());
}

void CFaceDetectCfg::OnSlotDetectSensitivityChanged(int value) {
    m_ui->m_pLaDetectSensitivity->setText(tr("Sensitivity(%1) ").arg(value));
}

}  // namespace YKConfig
