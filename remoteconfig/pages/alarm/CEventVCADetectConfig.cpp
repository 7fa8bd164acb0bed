#include "alarm/CEventVCADetectConfig.h"

#include <QCheckBox>
#include <QSignalBlocker>
#include <QStringList>

#include <cstring>

#include "CDevConfigUnify.h"
#include "ChannelListRules.h"
#include "Public/CModalSeam.h"
#include "Public/ComboBox/CComboBox.h"
#include "Public/Schedule/ScheduleWidget.h"
#include "Public/Table/CTableView.h"
#include "RecordSlot.h"
#include "alarm/CVCADetectPTZAction.h"
#include "request/CCapabilityApp.h"
#include "ui_EventVCADetectCfg.h"
#include "YKConfigPageHelper.h"

namespace YKConfig {

namespace {

constexpr int kVcaRowRole = 32;

void VcaResetTable(CTableView* table, const QString& header) {
    table->Clear();
    table->SetColumnCount(1);
    table->SetHeaderLabel(0, header);
    table->SetHeaderCheckState(0, false);
}

void VcaFillTable(CTableView* table, const std::vector<CEventLinkageRules::SRow>& rows, const std::set<int>& marked) {
    table->Clear();
    for (const CEventLinkageRules::SRow& entry : rows) {
        const int row = table->AddBottomLevelItem();
        table->SetText(row, 0, entry.text);
        table->SetUserDefineData(row, 0, QVariant(entry.number), kVcaRowRole);
        table->SetCheckState(row, 0, marked.count(entry.number) != 0);
    }
}

std::vector<int> VcaCheckedRows(const CTableView* table) {
    std::vector<int> checked;
    for (int row = 0; row < table->GetRowCount(); ++row) {
        if (table->GetCheckState(row, 0) != Qt::Unchecked) {
            checked.push_back(table->GetUserDefineData(row, 0, kVcaRowRole).toInt());
        }
    }
    return checked;
}

void VcaDisableTable(CTableView* table) {
    table->setCurrentIndex(QModelIndex());
    table->setEnabled(false);
}

}  // namespace

CEventVCADetectConfig::CEventVCADetectConfig(QWidget* parent)
    : CRecordPage(parent, false, false, false, false, true),
      m_ui(std::make_unique<Ui_EventVCADetectCfg>()),
      m_struEventAbility(std::string()),
      m_vca(AddSlot<VCADetectConfig>()) {
    m_ui->setupUi(GetSetUpUiWidget());
    connect(m_ui->m_pcheckBox_VCADetect, &QCheckBox::stateChanged, this,
            &CEventVCADetectConfig::OnVCADetectCheckStateChanged);
    connect(m_ui->m_pcomboBox_VCADetectSchedule, &CScheduleComBoBox::ShowDialog, this,
            &CEventVCADetectConfig::OnShowVCADetectTemp);
    connect(m_ui->m_pcheckBox_VCADetect_Alarmout, &QCheckBox::stateChanged, this,
            &CEventVCADetectConfig::SetVCADetectAlarmOutState);
    connect(m_ui->m_pBtnPZT, &QPushButton::clicked, this, &CEventVCADetectConfig::ShowPTZActionDlg);
    connect(m_ui->m_pbtnVCADetectSave, &QPushButton::clicked, this, &CEventVCADetectConfig::OnBtnSaveVCADetect);

    m_ui->m_pcheckBox_VCADetect->setEnabled(false);
    SetLinkageEnabled(false);
    m_ui->m_pbtnVCADetectSave->setEnabled(false);
    SetScheduleText(tr("Custom"));
    VcaResetTable(m_ui->m_ptableWidget_VCADetect_Alarmout, tr("All"));
    VcaResetTable(m_ui->m_ptableWidget_VCADetect_Record, tr("All"));
}

CEventVCADetectConfig::~CEventVCADetectConfig() = default;

QPushButton* CEventVCADetectConfig::ApplyButton() { return m_ui->m_pbtnVCADetectSave; }

QCheckBox* CEventVCADetectConfig::Box(EBox box) const {
    switch (box) {
        case EBox::Monitor:
            return m_ui->m_pcheckBox_VCADetect_Monitor;
        case EBox::Audio:
            return m_ui->m_pcheckBox_VCADetect_Audio;
        case EBox::Center:
            return m_ui->m_pcheckBox_VCADetect_Upcenter;
        case EBox::AlarmOut:
            return m_ui->m_pcheckBox_VCADetect_Alarmout;
        case EBox::Email:
            return m_ui->m_pcheckBox_VCADetect_Email;
        case EBox::Wireless:
            return m_ui->m_pcheckBox_VCADetect_Wirelesslight;
        default:
            return nullptr;
    }
}

bool CEventVCADetectConfig::ShowWnd() {
    if (m_pDevConfigUnify == nullptr) {
        return false;
    }
    auto ipParams = std::make_unique<CRecordSlot<IPParamConfig>>(m_pDevConfigUnify, -1);
    const SSlotReadResult read = ipParams->Read();
    CComboBox* combo = m_ui->m_pcomboBox_Channel;
    disconnect(combo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
               &CEventVCADetectConfig::OnChangeChannel);
    combo->clear();
    if (!read.ok()) {
        TellChannelsUnread(read);
        return false;
    }
    for (const CEventLinkageRules::SRow& row : CEventVCADetectRules::ChannelRows(ipParams->Get())) {
        combo->addItem(row.text);
        combo->setItemData(combo->count() - 1, row.number, kVcaRowRole);
    }
    const int found = combo->findData(m_iCurrentChannel, kVcaRowRole);
    if (found >= 0) {
        combo->setCurrentIndex(found);
    } else {
        combo->setCurrentIndex(combo->count() > 0 ? 0 : -1);
        m_iCurrentChannel = combo->count() > 0 ? combo->itemData(0, kVcaRowRole).toInt() : 0;
    }
    connect(combo, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &CEventVCADetectConfig::OnChangeChannel);
    SetChannelNo(m_iCurrentChannel);
    return true;
}

void CEventVCADetectConfig::TellChannelsUnread(const SSlotReadResult& ipRead) {
    // Every channel the page lists is an IP channel: a device that states
    // none has nothing to list, and its refusal is no failure.
    CRecordSlot<SoftHardwareConfig> device(m_pDevConfigUnify, -1);
    const SSlotReadResult deviceRead = device.Read();
    const ChannelListRules::SUnread unread = ChannelListRules::IpParamsUnread(ipRead, deviceRead, device.Get());
    if (!unread.Failed()) {
        return;
    }
    Context().SetLastError(unread.errorKind, unread.errorCode);
    Context().ShowLastErrorOf(
        ReportParent(), unread.OfDeviceParameters() ? tr("device parameters") : tr("IP channel parameters"), true);
}

void CEventVCADetectConfig::OnChangeChannel(int row) {
    if (row < 0) {
        return;
    }
    const int channel = m_ui->m_pcomboBox_Channel->itemData(row, kVcaRowRole).toInt();
    if (channel == m_iCurrentChannel) {
        return;
    }
    m_iCurrentChannel = channel;
    SetChannelNo(channel);
}

void CEventVCADetectConfig::SetChannelNo(int channel) {
    // Another channel's record is another slot's: what the last one read
    // is forgotten.
    m_vca.SetCondition(CEventVCADetectRules::Condition(channel));
    m_struEventAbility = EventAbility(std::string());
    unsigned int error = 0;
    CCapabilityApp::GetEventAbility(m_struEventAbility, error, m_pDevConfigUnify->GetUserID(), channel);
    if (CEventVCADetectRules::Unsupported(m_struEventAbility)) {
        // Nothing of a channel without the detection is read or sent.
        m_vca.Clear();
        setEnabled(false);
        return;
    }
    setEnabled(true);
    CRecordSlot<SoftHardwareConfig> device(m_pDevConfigUnify, -1);
    if (device.Read().ok()) {
        m_iDeviceType = device.Get().wDevType;
    }
    BusinessControlDisplay();
    CRecordPage::ShowWnd();
    if (!m_vca.WasRead()) {
        // The previous channel's values must not stand under this one's
        // name, nor go to the device as this channel's.
        ClearForm();
    }
}

void CEventVCADetectConfig::BusinessControlDisplay() {
    const bool outputs = m_pDevConfigUnify->GetAlarmOutCount() != 0;
    m_ui->m_pcheckBox_VCADetect_Alarmout->setVisible(outputs);
    m_ui->m_ptableWidget_VCADetect_Alarmout->setVisible(outputs);
    const bool ptz = CEventVCADetectRules::PtzShown(m_struEventAbility.vcaDetection);
    m_ui->m_plabelPZT->setVisible(ptz);
    m_ui->m_pBtnPZT->setVisible(ptz);
    for (const auto& entry : CEventVCADetectRules::VisibleBoxes(m_struEventAbility.vcaDetection, m_iDeviceType)) {
        Box(entry.first)->setVisible(entry.second);
    }
}

void CEventVCADetectConfig::SetLinkageEnabled(bool enabled) {
    for (QWidget* widget : std::initializer_list<QWidget*>{
             m_ui->m_pLabelArmSchedule, m_ui->m_pcomboBox_VCADetectSchedule, m_ui->m_plabelPZT, m_ui->m_pBtnPZT,
             m_ui->m_pLabelActions, m_ui->m_pcheckBox_VCADetect_Audio, m_ui->m_pcheckBox_VCADetect_Email,
             m_ui->m_pcheckBox_VCADetect_Monitor, m_ui->m_pcheckBox_VCADetect_Upcenter,
             m_ui->m_pcheckBox_VCADetect_Wirelesslight, m_ui->m_pcheckBox_VCADetect_Alarmout}) {
        widget->setEnabled(enabled);
    }
    if (enabled) {
        m_ui->m_ptableWidget_VCADetect_Record->setEnabled(true);
        SetVCADetectAlarmOutState();
    } else {
        VcaDisableTable(m_ui->m_ptableWidget_VCADetect_Alarmout);
        VcaDisableTable(m_ui->m_ptableWidget_VCADetect_Record);
    }
}

void CEventVCADetectConfig::ClearForm() {
    {
        const QSignalBlocker quiet(m_ui->m_pcheckBox_VCADetect);
        m_ui->m_pcheckBox_VCADetect->setChecked(false);
    }
    m_ui->m_pcheckBox_VCADetect->setEnabled(false);
    for (const CEventLinkageRules::SBit& bit : CEventVCADetectRules::Bits()) {
        const QSignalBlocker quiet(Box(bit.box));
        Box(bit.box)->setChecked(false);
    }
    SetScheduleText(tr("Custom"));
    VcaResetTable(m_ui->m_ptableWidget_VCADetect_Alarmout, tr("All"));
    VcaResetTable(m_ui->m_ptableWidget_VCADetect_Record, tr("All"));
    SetLinkageEnabled(false);
    m_ui->m_pbtnVCADetectSave->setEnabled(false);
}

void CEventVCADetectConfig::StoreRecord(const NET_DVR_VCA_DETION_CFG& record) {
    m_vca.Put(record);
    m_vca.Stage();
}

void CEventVCADetectConfig::ShowStreamInfoVCADetect() {
    const NET_DVR_VCA_DETION_CFG& record = m_vca.Get();
    const CEventVCADetectRules::SForm form = CEventVCADetectRules::Read(record);

    m_ui->m_pcheckBox_VCADetect->setEnabled(true);
    {
        const QSignalBlocker quiet(m_ui->m_pcheckBox_VCADetect);
        m_ui->m_pcheckBox_VCADetect->setChecked(form.enabled);
    }

    ScheduleWidget editor(CEventVCADetectRules::kScheduleOptions, this);
    editor.SetMaxItemNum(CEventVCADetectRules::MaxSegments(m_struEventAbility.vcaDetection));
    const int match = editor.CompareRecordParameters(CEventVCADetectRules::ShowWeek(record));
    SetScheduleText(editor.GetTempTextByIndex(CEventLinkageRules::TemplateSlot(match)));

    for (const auto& entry : form.boxes) {
        const QSignalBlocker quiet(Box(entry.first));
        Box(entry.first)->setChecked(entry.second);
    }
    if (m_iDeviceType == CEventVCADetectRules::kStorageServerType) {
        m_ui->m_pcheckBox_VCADetect_Monitor->hide();
    }

    // The output table is built from what could be read; a row missing for
    // a failed read is told, a device's "not supported" is not.
    QStringList failures;
    const auto failed = [this, &failures](const QString& name) {
        if (!Context().LastErrorIsNotSupported()) {
            failures << ReadFailureText(name);
        }
    };
    // Each list is only read, for the rows' names; one that failed stays
    // zeros and names nothing.
    auto locals = std::make_unique<CRecordSlot<AlarmOutConfig>>(m_pDevConfigUnify, -1);
    if (!locals->Read().ok()) {
        failed(tr("alarm output parameters"));
    }
    auto ipOutputs = std::make_unique<CRecordSlot<IPAlarmOutConfig>>(m_pDevConfigUnify, -1);
    if (!ipOutputs->Read().ok()) {
        failed(tr("IP alarm output parameters"));
    }
    auto ipParams = std::make_unique<CRecordSlot<IPParamConfig>>(m_pDevConfigUnify, -1);
    if (!ipParams->Read().ok()) {
        failed(tr("IP channel parameters"));
    }
    ShowReadFailures(parentWidget() != nullptr ? parentWidget() : this, failures);
    const SAlarmOutList& localList = locals->Get();
    VcaFillTable(m_ui->m_ptableWidget_VCADetect_Alarmout,
                 CEventVCADetectRules::OutputRows(localList.entries, SAlarmOutList::kEntries, ipOutputs->Get(),
                                                  ipParams->Get(), m_iDeviceType),
                 form.outputs);
    CRecordSlot<SoftHardwareConfig> device(m_pDevConfigUnify, -1);
    device.Read();
    VcaFillTable(m_ui->m_ptableWidget_VCADetect_Record, CEventVCADetectRules::RecordRows(device.Get(), ipParams->Get()),
                 form.records);

    OnVCADetectCheckStateChanged();
}

void CEventVCADetectConfig::OnVCADetectCheckStateChanged() {
    if (!m_ui->m_pcheckBox_VCADetect->isChecked()) {
        SetLinkageEnabled(false);
        return;
    }
    SetLinkageEnabled(true);
    if (!m_vca.WasRead() || m_vca.Get().byEnable != 0) {
        return;
    }
    alignas(8) NET_DVR_VCA_DETION_CFG record = m_vca.Get();
    // A reaction being switched on starts armed all day; the enable byte
    // itself waits for "Apply".
    ScheduleWidget editor(CEventVCADetectRules::kScheduleOptions, this);
    SetScheduleText(editor.GetTempTextByIndex(0));
    CEventVCADetectRules::SetDefaultSchedule(record);
    StoreRecord(record);
}

void CEventVCADetectConfig::SetVCADetectAlarmOutState() {
    CTableView* table = m_ui->m_ptableWidget_VCADetect_Alarmout;
    if (m_ui->m_pcheckBox_VCADetect_Alarmout->isChecked() && m_ui->m_pcheckBox_VCADetect->isChecked()) {
        table->setEnabled(true);
        return;
    }
    VcaDisableTable(table);
}

void CEventVCADetectConfig::OnShowVCADetectTemp() {
    if (m_pDevConfigUnify == nullptr || !m_vca.WasRead()) {
        return;
    }
    const int segments = CEventVCADetectRules::MaxSegments(m_struEventAbility.vcaDetection);
    ScheduleWidget editor(CEventVCADetectRules::kScheduleOptions, this);
    editor.SetMaxItemNum(segments);
    alignas(8) NET_DVR_VCA_DETION_CFG record = m_vca.Get();
    editor.SetRecordParameters(CEventVCADetectRules::ShowWeek(record));
    if (CModalSeam::ExecDialog(editor) != 1) {
        return;
    }
    SetScheduleText(editor.GetTempText());
    CEventVCADetectRules::StoreWeek(editor.GetRecordParameters(), record);
    StoreRecord(record);
}

void CEventVCADetectConfig::ShowPTZActionDlg() {
    if (m_pDevConfigUnify == nullptr || !m_vca.WasRead()) {
        return;
    }
    alignas(8) NET_DVR_VCA_DETION_CFG record = m_vca.Get();
    auto dialog = std::make_unique<CVCADetectPTZAction>(this);
    dialog->SetTitle(tr("PTZ Action Settings"));
    dialog->m_struVcaDetion = record;
    CRecordSlot<SoftHardwareConfig> device(m_pDevConfigUnify, -1);
    if (device.Read().ok()) {
        dialog->m_struDeviceCfg = device.Get();
    }
    auto ipParams = std::make_unique<CRecordSlot<IPParamConfig>>(m_pDevConfigUnify, -1);
    if (ipParams->Read().ok()) {
        dialog->m_struIPParaCfg = ipParams->Get();
    }
    dialog->ShowAlarmActionInfo();
    if (CModalSeam::ExecDialog(*dialog) != 1) {
        return;
    }
    record = dialog->m_struVcaDetion;
    StoreRecord(record);
}

bool CEventVCADetectConfig::SavePageVCADetect() { return m_vca.WasRead() && !FormFromWidgets().Refused(); }

SPageRefusal CEventVCADetectConfig::FormFromWidgets() {
    alignas(8) NET_DVR_VCA_DETION_CFG record = m_vca.Get();
    CEventVCADetectRules::BoxStates boxes;
    for (const CEventLinkageRules::SBit& bit : CEventVCADetectRules::Bits()) {
        boxes[bit.box] = Box(bit.box)->isChecked();
    }
    // The recording list keeps channel index + 1; the rules add the one.
    const CEventVCADetectRules::EWrite written = CEventVCADetectRules::Write(
        m_ui->m_pcheckBox_VCADetect->isChecked(), boxes, VcaCheckedRows(m_ui->m_ptableWidget_VCADetect_Alarmout),
        VcaCheckedRows(m_ui->m_ptableWidget_VCADetect_Record), record);
    if (written != CEventVCADetectRules::EWrite::Written) {
        const bool outputs = written == CEventVCADetectRules::EWrite::TooManyOutputs;
        const QString text = outputs ? tr("At most %1 alarm outputs can be linked.")
                                     : tr("At most %1 recording channels can be linked.");
        Context().Inform(this, text.arg(CEventVCADetectRules::kListEntries));
        SPageRefusal refusal;
        refusal.field = outputs ? m_ui->m_ptableWidget_VCADetect_Alarmout : m_ui->m_ptableWidget_VCADetect_Record;
        refusal.shown = true;
        return refusal;
    }
    StoreRecord(record);
    return {};
}

void CEventVCADetectConfig::SetScheduleText(const QString& text) {
    CScheduleComBoBox* combo = m_ui->m_pcomboBox_VCADetectSchedule;
    combo->clear();
    combo->addItem(text);
    combo->setToolTip(text);
}

}  // namespace YKConfig
