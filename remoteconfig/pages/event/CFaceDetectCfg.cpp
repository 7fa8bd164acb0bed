#include "event/CFaceDetectCfg.h"

#include <QCheckBox>
#include <QGridLayout>

#include <cstring>

#include "CDevConfigUnify.h"
#include "DeviceTypePredicates.h"
#include "Message/CBusinessInterfaceMgr.h"
#include "Public/CModalSeam.h"
#include "Public/Schedule/ScheduleWidget.h"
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

void CFaceDetectCfg::SetDevConfigUnify(CDevConfigUnify* hub) { CBaseDlgWithChannel::SetDevConfigUnify(hub); }

void CFaceDetectCfg::SetCopytoPamameter(std::vector<int>& analogChannels, std::vector<int>& ipChannels,
                                        int firstIpChannel) {
    m_vecAnalogChannels = analogChannels;
    m_vecIPChannels = ipChannels;
    m_iStartIPChannel = firstIpChannel;
}

void CFaceDetectCfg::ReInit() {}

bool CFaceDetectCfg::Supported() const { return m_struEventAbility.faceDetection.m_bCapable; }

QCheckBox* CFaceDetectCfg::Box(EBox box) const {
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

bool CFaceDetectCfg::AnyGroupRead() const {
    for (const bool read : m_vecGroupRead) {
        if (read) {
            return true;
        }
    }
    return false;
}

void CFaceDetectCfg::SetChannelNo(int channel) {
    m_bAlarmOutOffered = false;
    m_iChannelNo = channel;
    m_vecGroups.clear();
    m_vecGroupRead.clear();
    InitCtrlState();
    InitGrouInfo();
    GetFaceDetectCfg(true);
    OnSlotFaceDetectEnabled();
    m_ui->m_pTableAlarmOut->setEnabled(m_ui->m_pChck_Handle_AlarmOutput->isChecked());
    m_ui->m_pBtnApply->setEnabled(AnyGroupRead());
    setEnabled(Supported());
}

void CFaceDetectCfg::InitCtrlState() {
    CEventLinkageTables::Reset(m_ui->m_pTableAlarmOut, tr("All"));
    CEventLinkageTables::Reset(m_ui->m_pTableRecordChans, tr("All"));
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
    const FaceRules::SArrangement arrangement = FaceRules::Arrange(element.alarmHandleType);
    m_bAlarmOutOffered = arrangement.alarmOut;
    m_ui->m_pWidgetAlarmOut->setVisible(m_bAlarmOutOffered);
    m_ui->m_pWidgetHandleException->setVisible(CEventLinkageRules::HasTokens(element.alarmHandleType));
    ArrageHandleTypeLayout();
}

void CFaceDetectCfg::ArrageHandleTypeLayout() {
    QGridLayout* grid = m_ui->m_pLayoutHandleType;
    for (const EBox box : FaceRules::Boxes()) {
        grid->removeWidget(Box(box));
        Box(box)->hide();
    }
    const FaceRules::SArrangement arrangement = FaceRules::Arrange(m_struEventAbility.faceDetection.alarmHandleType);
    for (const FaceRules::SCell& cell : arrangement.cells) {
        grid->addWidget(Box(cell.box), cell.row, cell.column);
        Box(cell.box)->show();
    }
    m_ui->m_pChck_Handle_AlarmOutput->setVisible(arrangement.alarmOut);
}

void CFaceDetectCfg::InitGrouInfo() {
    m_iGroupCount = 1;
    m_vecOutputRows.clear();
    m_vecRecordRows.clear();
    if (!Supported() || m_pDevConfigUnify == nullptr) {
        return;
    }
    InitAlarmOutChans();
    InitRecordChans();
    m_iGroupCount =
        FaceRules::GroupCount(static_cast<int>(m_vecOutputRows.size()), static_cast<int>(m_vecRecordRows.size()));
}

void CFaceDetectCfg::InitAlarmOutChans() {
    m_vecOutputRows.clear();
    if (!m_bAlarmOutOffered) {
        return;
    }
    m_vecOutputRows = CEventLinkageTables::OutputRows(*m_pDevConfigUnify, m_pDevConfigUnify->GetDeviceType());
}

void CFaceDetectCfg::InitRecordChans() {
    m_vecRecordRows.clear();
    if (!m_struEventAbility.faceDetection.triggerRecord) {
        return;
    }
    m_vecRecordRows = CEventLinkageTables::DeviceRecordRows(*m_pDevConfigUnify);
}

void CFaceDetectCfg::GetFaceDetectCfg(bool report) {
    if (!Supported() || m_pDevConfigUnify == nullptr) {
        return;
    }
    m_vecGroups.assign(m_iGroupCount, FaceEmptyRecord());
    m_vecGroupRead.assign(m_iGroupCount, false);
    bool reported = false;
    int last = -1;
    for (int group = 1; group <= m_iGroupCount; ++group) {
        NET_DVR_CHANNEL_GROUP condition = FaceRules::Condition(m_iChannelNo, group);
        NET_DVR_DETECT_FACE& record = m_vecGroups[group - 1];
        if (m_pDevConfigUnify->GetConfig(kConfigId, &record, &condition, 1, 0) != 0) {
            m_vecGroupRead[group - 1] = true;
            last = group - 1;
            continue;
        }
        record = FaceEmptyRecord();
        if (report && !reported) {
            if (CBusinessInterfaceMgr* service = CBusinessInterfaceMgr::Instance()) {
                service->ShowLastErrorInfoInConfig(this, tr("face detection"), true, true);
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
    if (m_struEventAbility.faceDetection.triggerRecord) {
        CEventLinkageTables::Fill(m_ui->m_pTableRecordChans, m_vecRecordRows, {});
    }
    SetGroupChansToWnd();
    SetFaceDetectCfgToWnd();
}

void CFaceDetectCfg::SetGroupChansToWnd() {
    std::set<DWORD> outputs;
    std::set<DWORD> records;
    for (size_t group = 0; group < m_vecGroups.size(); ++group) {
        if (m_vecGroupRead[group]) {
            FaceRules::MarkGroup(FaceBytes(m_vecGroups[group]), FaceRules::FaceForm(), outputs, records);
        }
    }
    CEventLinkageTables::Mark(m_ui->m_pTableAlarmOut, outputs);
    CEventLinkageTables::Mark(m_ui->m_pTableRecordChans, records);
}

void CFaceDetectCfg::GetGroupChansFromWnd(int group, NET_DVR_DETECT_FACE& record) const {
    FaceRules::WriteGroup(CEventLinkageTables::States(m_ui->m_pTableAlarmOut),
                          CEventLinkageTables::States(m_ui->m_pTableRecordChans), group, FaceRules::FaceForm(),
                          FaceBytes(record));
}

void CFaceDetectCfg::SetFaceDetectCfgToWnd() {
    const FaceRules::SFields fields = FaceRules::ReadFields(FaceBytes(m_struRecord), FaceRules::FaceForm());
    m_ui->m_pChckFaceDetectEnable->setChecked(fields.enable);
    m_ui->m_pChckDisplayEnable->setChecked(fields.display);
    // The label follows the slider only when its value changes, so a first
    // load of the slider's own value keeps the form's text.
    m_ui->m_pSldDetectSensitivity->setValue(fields.sensitivity);
    for (const auto& entry : FaceRules::BoxesOf(fields.handle)) {
        Box(entry.first)->setChecked(entry.second);
    }
    if (m_bScheduleOffered) {
        ScheduleWidget editor(FaceRules::kScheduleOptions, this);
        editor.SetMaxItemNum(FaceRules::MaxSegments(m_struEventAbility.faceDetection.alarmTime));
        const ScheduleWeek week = FaceRules::ShowWeek(m_struRecord.struAlarmTime, FaceRules::kSegments);
        SetScheduleText(editor.GetTempTextByIndex(FaceRules::TemplateSlot(editor.CompareRecordParameters(week))));
    }
}

void CFaceDetectCfg::GetFaceDetectCfgFromWnd(NET_DVR_DETECT_FACE& record) const {
    FaceRules::SFields fields;
    fields.enable = m_ui->m_pChckFaceDetectEnable->isChecked();
    fields.display = m_ui->m_pChckDisplayEnable->isChecked();
    fields.sensitivity = m_ui->m_pSldDetectSensitivity->value();
    FaceRules::BoxStates boxes;
    // Hidden boxes count with what they were loaded with: the e-map bit
    // passes through.
    for (const EBox box : FaceRules::Boxes()) {
        boxes[box] = Box(box)->isChecked();
    }
    fields.handle = FaceRules::WordOf(boxes);
    FaceRules::WriteFields(fields, FaceRules::FaceForm(), FaceBytes(record));
}

void CFaceDetectCfg::SetScheduleText(const QString& text) {
    CScheduleComBoBox* combo = m_ui->m_pComboArmSchedule;
    combo->clear();
    combo->addItem(text);
    combo->setToolTip(text);
}

void CFaceDetectCfg::SetFaceDetectCfg() {
    if (!Supported() || m_pDevConfigUnify == nullptr || !AnyGroupRead()) {
        return;
    }
    GetFaceDetectCfgFromWnd(m_struRecord);
    for (int group = 1; group <= m_iGroupCount && group <= static_cast<int>(m_vecGroups.size()); ++group) {
        if (!m_vecGroupRead[group - 1]) {
            continue;
        }
        NET_DVR_DETECT_FACE& record = m_vecGroups[group - 1];
        GetFaceDetectCfgFromWnd(record);
        if (m_bScheduleOffered) {
            std::memcpy(record.struAlarmTime, m_struRecord.struAlarmTime, sizeof(record.struAlarmTime));
        }
        GetGroupChansFromWnd(group, record);
        NET_DVR_CHANNEL_GROUP condition = FaceRules::Condition(m_iChannelNo, group);
        if (m_pDevConfigUnify->SetConfig(kConfigId, &record, &condition, 1) == 0 ||
            m_pDevConfigUnify->UpdateToDevice(kConfigId, &condition, 1) == 0) {
            if (CBusinessInterfaceMgr* service = CBusinessInterfaceMgr::Instance()) {
                service->ShowLastErrorInfoInConfig(this, tr("face detection"), false, true);
            }
            return;
        }
    }
}

void CFaceDetectCfg::OnSlotApply() { SetFaceDetectCfg(); }

void CFaceDetectCfg::OnSlotArmSchedule() {
    if (!m_bScheduleOffered || !AnyGroupRead()) {
        return;
    }
    const int segments = FaceRules::MaxSegments(m_struEventAbility.faceDetection.alarmTime);
    ScheduleWidget editor(FaceRules::kScheduleOptions, this);
    editor.SetMaxItemNum(segments);
    editor.SetRecordParameters(FaceRules::ShowWeek(m_struRecord.struAlarmTime, segments));
    if (CModalSeam::ExecDialog(editor) != 1) {
        return;
    }
    const ScheduleWeek week = editor.GetRecordParameters();
    SetScheduleText(editor.GetTempText());
    FaceRules::StoreWeek(week, segments, m_struRecord.struAlarmTime);
}

void CFaceDetectCfg::OnSlotFaceDetectEnabled() {
    const bool on = m_ui->m_pChckFaceDetectEnable->isChecked();
    m_ui->m_pWidgetHandleException->setEnabled(on);
    m_ui->m_pGbTriggerRecord->setEnabled(on);
    m_ui->m_pWidgetAlarmOut->setEnabled(on);
    m_ui->m_pChckDisplayEnable->setEnabled(on);
    m_ui->m_pLaDetectSensitivity->setEnabled(on);
    m_ui->m_pSldDetectSensitivity->setEnabled(on);
    m_ui->m_pLaAlarmSchedule->setEnabled(on);
    m_ui->m_pComboArmSchedule->setEnabled(on);
}

void CFaceDetectCfg::OnSlotAlarmOutEnabled() {
    m_ui->m_pTableAlarmOut->setEnabled(m_ui->m_pChck_Handle_AlarmOutput->isChecked());
}

void CFaceDetectCfg::OnSlotDetectSensitivityChanged(int value) {
    m_ui->m_pLaDetectSensitivity->setText(tr("Sensitivity(%1) ").arg(value));
}

}  // namespace YKConfig
