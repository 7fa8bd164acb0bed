#include "event/CEventSceneCfg.h"

#include <QCheckBox>
#include <QGridLayout>

#include <cstring>

#include "CDevConfigUnify.h"
#include "DeviceTypePredicates.h"
#include "Message/CBusinessInterfaceMgr.h"
#include "Public/CModalSeam.h"
#include "Public/Schedule/ScheduleWidget.h"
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

void CEventSceneCfg::SetDevConfigUnify(CDevConfigUnify* hub) { CBaseDlgWithChannel::SetDevConfigUnify(hub); }

void CEventSceneCfg::SetCopytoPamameter(std::vector<int>& analogChannels, std::vector<int>& ipChannels,
                                        int firstIpChannel) {
    m_vecAnalogChannels = analogChannels;
    m_vecIPChannels = ipChannels;
    m_iStartIPChannel = firstIpChannel;
}

void CEventSceneCfg::ReInit() {}

bool CEventSceneCfg::Supported() const { return m_struEventAbility.sceneChangeDetection.m_bCapable; }

QCheckBox* CEventSceneCfg::Box(EBox box) const {
    switch (box) {
        case EBox::Monitor:
            return m_ui->m_pChck_Handle_Monitor;
        case EBox::Audio:
            return m_ui->m_pChck_Handle_Audio;
        case EBox::Center:
            return m_ui->m_pChck_Handle_Upload2Center;
        case EBox::AlarmOut:
            return m_ui->m_pChck_Handle_AlarmOutput;
        case EBox::Email:
            return m_ui->m_pChck_Handle_EmailLinkage;
        case EBox::Wireless:
            return m_ui->m_pChck_Handle_WirelessLight;
        case EBox::Emap:
            return m_ui->m_pChck_Handle_Emap;
        case EBox::Ftp:
            return m_ui->m_pChck_Handle_Upload2Ftp;
    }
    return nullptr;
}

bool CEventSceneCfg::AnyGroupRead() const {
    for (const bool read : m_vecGroupRead) {
        if (read) {
            return true;
        }
    }
    return false;
}

void CEventSceneCfg::SetChannelNo(int channel) {
    m_bAlarmOutOffered = false;
    m_iChannelNo = channel;
    m_vecGroups.clear();
    m_vecGroupRead.clear();
    InitCtrlState();
    InitGrouInfo();
    GetSceneDetectCfg(true);
    OnSlotSceneDetectEnabled();
    m_ui->m_pTableAlarmOut->setEnabled(m_ui->m_pChck_Handle_AlarmOutput->isChecked());
    m_ui->m_pBtnApply->setEnabled(AnyGroupRead());
    setEnabled(Supported());
}

void CEventSceneCfg::InitCtrlState() {
    CEventLinkageTables::Reset(m_ui->m_pTableAlarmOut, tr("All"));
    CEventLinkageTables::Reset(m_ui->m_pTableRecordChans, tr("All"));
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
    const SceneRules::SArrangement arrangement = SceneRules::Arrange(element.alarmHandleType);
    m_bAlarmOutOffered = arrangement.alarmOut;
    m_ui->m_pWidgetAlarmOut->setVisible(m_bAlarmOutOffered);
    m_ui->m_pWidgetHandleException->setVisible(CEventLinkageRules::HasTokens(element.alarmHandleType));
    ArrageHandleTypeLayout();
}

void CEventSceneCfg::ArrageHandleTypeLayout() {
    QGridLayout* grid = m_ui->m_pLayoutHandleType;
    for (const EBox box : SceneRules::Boxes()) {
        grid->removeWidget(Box(box));
        Box(box)->hide();
    }
    const SceneRules::SArrangement arrangement =
        SceneRules::Arrange(m_struEventAbility.sceneChangeDetection.alarmHandleType);
    for (const SceneRules::SCell& cell : arrangement.cells) {
        grid->addWidget(Box(cell.box), cell.row, cell.column);
        Box(cell.box)->show();
    }
    m_ui->m_pChck_Handle_AlarmOutput->setVisible(arrangement.alarmOut);
}

void CEventSceneCfg::InitGrouInfo() {
    m_iGroupCount = 1;
    m_vecOutputRows.clear();
    m_vecRecordRows.clear();
    if (!Supported() || m_pDevConfigUnify == nullptr) {
        return;
    }
    InitAlarmOutChans();
    InitRecordChans();
    m_iGroupCount =
        SceneRules::GroupCount(static_cast<int>(m_vecOutputRows.size()), static_cast<int>(m_vecRecordRows.size()));
}

void CEventSceneCfg::InitAlarmOutChans() {
    m_vecOutputRows.clear();
    if (!m_bAlarmOutOffered) {
        return;
    }
    m_vecOutputRows = CEventLinkageTables::OutputRows(*m_pDevConfigUnify, m_pDevConfigUnify->GetDeviceType());
}

void CEventSceneCfg::InitRecordChans() {
    m_vecRecordRows.clear();
    if (!m_struEventAbility.sceneChangeDetection.sceneChangeDetectionRecord) {
        return;
    }
    m_vecRecordRows = CEventLinkageTables::DeviceRecordRows(*m_pDevConfigUnify);
}

void CEventSceneCfg::GetSceneDetectCfg(bool report) {
    if (!Supported() || m_pDevConfigUnify == nullptr) {
        return;
    }
    m_vecGroups.assign(m_iGroupCount, SceneEmptyRecord());
    m_vecGroupRead.assign(m_iGroupCount, false);
    bool reported = false;
    int last = -1;
    for (int group = 1; group <= m_iGroupCount; ++group) {
        NET_DVR_CHANNEL_GROUP condition = SceneRules::Condition(m_iChannelNo, group);
        NET_DVR_SCENECHANGE_DETECTION& record = m_vecGroups[group - 1];
        if (m_pDevConfigUnify->GetConfig(kConfigId, &record, &condition, 1, 0) != 0) {
            m_vecGroupRead[group - 1] = true;
            last = group - 1;
            continue;
        }
        record = SceneEmptyRecord();
        if (report && !reported) {
            if (CBusinessInterfaceMgr* service = CBusinessInterfaceMgr::Instance()) {
                service->ShowLastErrorInfoInConfig(this, tr("Scece detection"), true, true);
            }
            reported = true;
        }
    }
    if (last < 0) {
        return;
    }
    m_struRecord = m_vecGroups[last];
    if (m_bAlarmOutOffered) {
        CEventLinkageTables::Fill(m_ui->m_pTableAlarmOut, m_vecOutputRows, {});
    }
    if (m_struEventAbility.sceneChangeDetection.sceneChangeDetectionRecord) {
        CEventLinkageTables::Fill(m_ui->m_pTableRecordChans, m_vecRecordRows, {});
    }
    SetGroupChansToWnd();
    SetSceneDetectCfgToWnd();
}

void CEventSceneCfg::SetGroupChansToWnd() {
    std::set<DWORD> outputs;
    std::set<DWORD> records;
    for (size_t group = 0; group < m_vecGroups.size(); ++group) {
        if (m_vecGroupRead[group]) {
            SceneRules::MarkGroup(SceneBytes(m_vecGroups[group]), SceneRules::SceneForm(), outputs, records);
        }
    }
    CEventLinkageTables::Mark(m_ui->m_pTableAlarmOut, outputs);
    CEventLinkageTables::Mark(m_ui->m_pTableRecordChans, records);
}

void CEventSceneCfg::GetGroupChansFromWnd(int group, NET_DVR_SCENECHANGE_DETECTION& record) const {
    SceneRules::WriteGroup(CEventLinkageTables::States(m_ui->m_pTableAlarmOut),
                           CEventLinkageTables::States(m_ui->m_pTableRecordChans), group, SceneRules::SceneForm(),
                           SceneBytes(record));
}

void CEventSceneCfg::SetSceneDetectCfgToWnd() {
    const SceneRules::SFields fields = SceneRules::ReadFields(SceneBytes(m_struRecord), SceneRules::SceneForm());
    m_ui->m_pChckSceneDetectEnable->setChecked(fields.enable);
    m_ui->m_pSldDetectSensitivity->setValue(fields.sensitivity);
    OnSlotDetectSensitivityChanged(fields.sensitivity);
    for (const auto& entry : SceneRules::BoxesOf(fields.handle)) {
        Box(entry.first)->setChecked(entry.second);
    }
    if (m_bScheduleOffered) {
        ScheduleWidget editor(SceneRules::kScheduleOptions, this);
        editor.SetMaxItemNum(SceneRules::MaxSegments(m_struEventAbility.sceneChangeDetection.alarmTime));
        const ScheduleWeek week = SceneRules::ShowWeek(m_struRecord.struAlarmTime, SceneRules::kSegments);
        SetScheduleText(editor.GetTempTextByIndex(SceneRules::TemplateSlot(editor.CompareRecordParameters(week))));
    }
}

void CEventSceneCfg::GetSceneDetectCfgFromWnd(NET_DVR_SCENECHANGE_DETECTION& record) const {
    SceneRules::SFields fields;
    fields.enable = m_ui->m_pChckSceneDetectEnable->isChecked();
    fields.sensitivity = m_ui->m_pSldDetectSensitivity->value();
    SceneRules::BoxStates boxes;
    // Hidden boxes count with what they were loaded with: the e-map bit
    // passes through.
    for (const EBox box : SceneRules::Boxes()) {
        boxes[box] = Box(box)->isChecked();
    }
    fields.handle = SceneRules::WordOf(boxes);
    SceneRules::WriteFields(fields, SceneRules::SceneForm(), SceneBytes(record));
}

void CEventSceneCfg::SetScheduleText(const QString& text) {
    CScheduleComBoBox* combo = m_ui->m_pComboArmSchedule;
    combo->clear();
    combo->addItem(text);
    combo->setToolTip(text);
}

void CEventSceneCfg::SetSceneDetectCfg() {
    if (!Supported() || m_pDevConfigUnify == nullptr || !AnyGroupRead()) {
        return;
    }
    GetSceneDetectCfgFromWnd(m_struRecord);
    for (int group = 1; group <= m_iGroupCount && group <= static_cast<int>(m_vecGroups.size()); ++group) {
        if (!m_vecGroupRead[group - 1]) {
            continue;
        }
        NET_DVR_SCENECHANGE_DETECTION& record = m_vecGroups[group - 1];
        GetSceneDetectCfgFromWnd(record);
        if (m_bScheduleOffered) {
            std::memcpy(record.struAlarmTime, m_struRecord.struAlarmTime, sizeof(record.struAlarmTime));
        }
        GetGroupChansFromWnd(group, record);
        NET_DVR_CHANNEL_GROUP condition = SceneRules::Condition(m_iChannelNo, group);
        if (m_pDevConfigUnify->SetConfig(kConfigId, &record, &condition, 1) == 0 ||
            m_pDevConfigUnify->UpdateToDevice(kConfigId, &condition, 1) == 0) {
            if (CBusinessInterfaceMgr* service = CBusinessInterfaceMgr::Instance()) {
                service->ShowLastErrorInfoInConfig(this, tr("Scene detection"), false, true);
            }
            return;
        }
    }
}

void CEventSceneCfg::OnSlotApply() { SetSceneDetectCfg(); }

void CEventSceneCfg::OnSlotArmSchedule() {
    if (!m_bScheduleOffered || !AnyGroupRead()) {
        return;
    }
    const int segments = SceneRules::MaxSegments(m_struEventAbility.sceneChangeDetection.alarmTime);
    ScheduleWidget editor(SceneRules::kScheduleOptions, this);
    editor.SetMaxItemNum(segments);
    editor.SetRecordParameters(SceneRules::ShowWeek(m_struRecord.struAlarmTime, segments));
    if (CModalSeam::ExecDialog(editor) != 1) {
        return;
    }
    const ScheduleWeek week = editor.GetRecordParameters();
    SetScheduleText(editor.GetTempText());
    SceneRules::StoreWeek(week, segments, m_struRecord.struAlarmTime);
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
