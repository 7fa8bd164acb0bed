#include "event/CEventSceneCfg.h"

#include <QCheckBox>

#include <cstring>

#include "CDevConfigUnify.h"
#include "event/CEventLinkageTables.h"
#include "ui_EventSceneCfg.h"

namespace YKConfig {

namespace {

using SceneRules = CEventGroupLinkageRules;

BYTE* SceneBytes(NET_DVR_SCENECHANGE_DETECTION& record) { return reinterpret_cast<BYTE*>(&record); }

NET_DVR_SCENECHANGE_DETECTION SceneEmptyRecord() {
    NET_DVR_SCENECHANGE_DETECTION record;
    std::memset(&record, 0, sizeof(record));
    record.dwSize = sizeof(record);
    return record;
}

}  // namespace

CEventSceneCfg::CEventSceneCfg(QWidget* parent)
    : CBaseDlgWithChannel(parent), m_ui(std::make_unique<Ui_EventSceneCfg>()), m_struRecord(SceneEmptyRecord()) {
    m_ui->setupUi(GetSetUpUiWidget());
    m_ui->m_pChck_Handle_Emap->hide();
    m_panel.BindGroupBoxes(m_ui->m_pChck_Handle_Monitor, m_ui->m_pChck_Handle_Audio, m_ui->m_pChck_Handle_Upload2Center,
                           m_ui->m_pChck_Handle_AlarmOutput, m_ui->m_pChck_Handle_EmailLinkage,
                           m_ui->m_pChck_Handle_WirelessLight, m_ui->m_pChck_Handle_Emap,
                           m_ui->m_pChck_Handle_Upload2Ftp);
    m_panel.BindGrid(m_ui->m_pLayoutHandleType);
    m_panel.BindTables(m_ui->m_pTableAlarmOut, m_ui->m_pTableRecordChans);
    m_panel.BindSchedule(m_ui->m_pComboArmSchedule);
    connect(m_ui->m_pBtnApply, &QPushButton::clicked, this, &CEventSceneCfg::OnSlotApply);
    connect(m_ui->m_pComboArmSchedule, &CScheduleComBoBox::ShowDialog, this, &CEventSceneCfg::OnSlotArmSchedule);
    connect(m_ui->m_pChckSceneDetectEnable, &QCheckBox::clicked, this, &CEventSceneCfg::OnSlotSceneDetectEnabled);
    connect(m_ui->m_pChck_Handle_AlarmOutput, &QCheckBox::clicked, this, &CEventSceneCfg::OnSlotAlarmOutEnabled);
    connect(m_ui->m_pSldDetectSensitivity, &QSlider::valueChanged, this,
            &CEventSceneCfg::OnSlotDetectSensitivityChanged);
}

CEventSceneCfg::~CEventSceneCfg() = default;

void CEventSceneCfg::SetEventAbility(const EventAbility& ability) { m_struEventAbility = ability; }

bool CEventSceneCfg::ShowWnd() { return true; }

void CEventSceneCfg::SetDevConfigUnify(CDevConfigUnify* hub) {
    CBaseDlgWithChannel::SetDevConfigUnify(hub);
    m_context.SetHub(hub);
    m_groups.Bind(hub);
}

void CEventSceneCfg::SetPageContext(const CPageContext& context) {
    m_context = context;
    SetDevConfigUnify(context.Hub());
}

void CEventSceneCfg::SetCopytoPamameter(std::vector<int>& analogChannels, std::vector<int>& ipChannels,
                                        int firstIpChannel) {
    m_vecAnalogChannels = analogChannels;
    m_vecIPChannels = ipChannels;
    m_iStartIPChannel = firstIpChannel;
}

void CEventSceneCfg::ReInit() {}

bool CEventSceneCfg::Supported() const { return m_struEventAbility.sceneChangeDetection.m_bCapable; }

void CEventSceneCfg::SetChannelNo(int channel) {
    m_bAlarmOutOffered = false;
    m_iChannelNo = channel;
    m_groups.Reset(0);
    InitCtrlState();
    InitGrouInfo();
    GetSceneDetectCfg(true);
    OnSlotSceneDetectEnabled();
    OnSlotAlarmOutEnabled();
    m_ui->m_pBtnApply->setEnabled(m_groups.AnyRead());
    setEnabled(Supported());
}

void CEventSceneCfg::InitCtrlState() {
    m_panel.ResetTables(tr("All"));
    UpdateUIByAbility();
}

void CEventSceneCfg::UpdateUIByAbility() {
    if (!Supported()) {
        return;
    }
    const SceneChangeDetection& element = m_struEventAbility.sceneChangeDetection;
    m_ui->m_pChckSceneDetectEnable->setVisible(CEventLinkageRules::HasTokens(element.enable));
    const bool sensitivity = element.sensitiveLevel.m_nMin != 0 || element.sensitiveLevel.m_nMax != 0;
    m_ui->m_pLaDetectSensitivity->setVisible(sensitivity);
    m_ui->m_pSldDetectSensitivity->setVisible(sensitivity);
    if (sensitivity) {
        m_ui->m_pSldDetectSensitivity->setRange(static_cast<int>(element.sensitiveLevel.m_nMin),
                                                static_cast<int>(element.sensitiveLevel.m_nMax));
    }
    m_bScheduleOffered = element.alarmTime != 0;
    m_ui->m_pLaAlarmSchedule->setVisible(m_bScheduleOffered);
    m_ui->m_pComboArmSchedule->setVisible(m_bScheduleOffered);
    m_ui->m_pGbTriggerRecord->setVisible(element.sceneChangeDetectionRecord);
    m_bAlarmOutOffered = SceneRules::Arrange(element.alarmHandleType).alarmOut;
    m_ui->m_pWidgetAlarmOut->setVisible(m_bAlarmOutOffered);
    m_ui->m_pWidgetHandleException->setVisible(CEventLinkageRules::HasTokens(element.alarmHandleType));
    ArrageHandleTypeLayout();
}

void CEventSceneCfg::ArrageHandleTypeLayout() {
    m_panel.Arrange(SceneRules::Arrange(m_struEventAbility.sceneChangeDetection.alarmHandleType));
}

void CEventSceneCfg::InitGrouInfo() {
    m_panel.SetOutputRows({});
    m_panel.SetRecordRows({});
    if (!Supported() || m_pDevConfigUnify == nullptr) {
        return;
    }
    InitAlarmOutChans();
    InitRecordChans();
}

void CEventSceneCfg::InitAlarmOutChans() {
    m_panel.SetOutputRows(m_bAlarmOutOffered
                              ? CEventLinkageTables::OutputRows(*m_pDevConfigUnify, m_pDevConfigUnify->GetDeviceType())
                              : std::vector<CEventLinkageRules::SRow>());
}

void CEventSceneCfg::InitRecordChans() {
    m_panel.SetRecordRows(m_struEventAbility.sceneChangeDetection.sceneChangeDetectionRecord
                              ? CEventLinkageTables::DeviceRecordRows(*m_pDevConfigUnify)
                              : std::vector<CEventLinkageRules::SRow>());
}

void CEventSceneCfg::GetSceneDetectCfg(bool report) {
    if (!Supported() || m_pDevConfigUnify == nullptr) {
        return;
    }
    const int last = m_panel.ReadGroups(m_groups, m_iChannelNo, [this, report] {
        if (report) {
            m_context.ShowLastErrorOf(this, tr("Scece detection"), true);
        }
    });
    if (last == 0) {
        return;
    }
    const std::vector<BYTE> bytes = m_groups.Bytes(last);
    std::memcpy(&m_struRecord, bytes.data(), sizeof(m_struRecord));
    m_panel.FillGroupTables(m_bAlarmOutOffered, m_struEventAbility.sceneChangeDetection.sceneChangeDetectionRecord);
    SetGroupChansToWnd();
    SetSceneDetectCfgToWnd();
}

void CEventSceneCfg::SetGroupChansToWnd() { m_panel.MarkGroups(m_groups, SceneRules::SceneForm()); }

void CEventSceneCfg::GetGroupChansFromWnd(int group, BYTE* record) const {
    m_panel.WriteGroupLists(group, SceneRules::SceneForm(), record);
}

void CEventSceneCfg::SetSceneDetectCfgToWnd() {
    const SceneRules::SFields fields = SceneRules::ReadFields(SceneBytes(m_struRecord), SceneRules::SceneForm());
    m_ui->m_pChckSceneDetectEnable->setChecked(fields.enable);
    m_ui->m_pSldDetectSensitivity->setValue(fields.sensitivity);
    OnSlotDetectSensitivityChanged(fields.sensitivity);
    m_panel.ShowGroupWord(fields.handle);
    if (m_bScheduleOffered) {
        m_panel.ShowGroupSchedule(this, m_struRecord.struAlarmTime, m_struEventAbility.sceneChangeDetection.alarmTime);
    }
}

void CEventSceneCfg::GetSceneDetectCfgFromWnd(NET_DVR_SCENECHANGE_DETECTION& record) const {
    SceneRules::SFields fields;
    fields.enable = m_ui->m_pChckSceneDetectEnable->isChecked();
    fields.sensitivity = m_ui->m_pSldDetectSensitivity->value();
    // Hidden boxes count with what they were loaded with: the e-map bit
    // passes through.
    fields.handle = m_panel.GroupWord();
    SceneRules::WriteFields(fields, SceneRules::SceneForm(), SceneBytes(record));
}

void CEventSceneCfg::SetSceneDetectCfg() {
    if (!Supported() || m_pDevConfigUnify == nullptr || !m_groups.AnyRead()) {
        return;
    }
    GetSceneDetectCfgFromWnd(m_struRecord);
    const bool sent = m_panel.SendGroups(m_groups, [this](int group, BYTE* bytes) {
        auto& record = *reinterpret_cast<NET_DVR_SCENECHANGE_DETECTION*>(bytes);
        GetSceneDetectCfgFromWnd(record);
        if (m_bScheduleOffered) {
            std::memcpy(record.struAlarmTime, m_struRecord.struAlarmTime, sizeof(record.struAlarmTime));
        }
        GetGroupChansFromWnd(group, bytes);
    });
    if (!sent) {
        m_context.ShowLastErrorOf(this, tr("Scene detection"), false);
    }
}

void CEventSceneCfg::OnSlotApply() { SetSceneDetectCfg(); }

void CEventSceneCfg::OnSlotArmSchedule() {
    if (m_bScheduleOffered && m_groups.AnyRead()) {
        m_panel.EditGroupSchedule(this, m_struRecord.struAlarmTime, m_struEventAbility.sceneChangeDetection.alarmTime);
    }
}

void CEventSceneCfg::OnSlotSceneDetectEnabled() {
    const bool on = m_ui->m_pChckSceneDetectEnable->isChecked();
    m_ui->m_pWidgetHandleException->setEnabled(on);
    m_ui->m_pGbTriggerRecord->setEnabled(on);
    m_ui->m_pWidgetAlarmOut->setEnabled(on);
    m_ui->m_pLaDetectSensitivity->setEnabled(on);
    m_ui->m_pSldDetectSensitivity->setEnabled(on);
    m_ui->m_pLaAlarmSchedule->setEnabled(on);
    m_ui->m_pComboArmSchedule->setEnabled(on);
}

void CEventSceneCfg::OnSlotAlarmOutEnabled() {
    m_ui->m_pTableAlarmOut->setEnabled(m_ui->m_pChck_Handle_AlarmOutput->isChecked());
}

void CEventSceneCfg::OnSlotDetectSensitivityChanged(int value) {
    m_ui->m_pLaDetectSensitivity->setText(tr("Sensitivity(%1) ").arg(value));
}

}  // namespace YKConfig
