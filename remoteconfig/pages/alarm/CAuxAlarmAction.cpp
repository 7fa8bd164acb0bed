#include "alarm/CAuxAlarmAction.h"

#include <cstring>
#include <set>

#include <QCheckBox>
#include <QPushButton>

#include "YKConfigPageHelper.h"
#include "alarm/CAuxAlarmRules.h"
#include "ui_CAuxAlarmAction.h"

namespace YKConfig {

namespace {

// The flagged rows' indexes; a row past the flags is never marked.
template <size_t N>
std::set<int> AuxActionMarks(const std::vector<CAuxAlarmRules::SRow>& rows, const BYTE (&flags)[N]) {
    std::set<int> marks;
    for (const CAuxAlarmRules::SRow& row : rows) {
        if (row.index >= 0 && static_cast<size_t>(row.index) < N && flags[row.index] != 0) {
            marks.insert(row.index);
        }
    }
    return marks;
}

std::vector<CEventLinkageRules::SRow> AuxActionRows(const std::vector<CAuxAlarmRules::SRow>& rows) {
    std::vector<CEventLinkageRules::SRow> out;
    for (const CAuxAlarmRules::SRow& row : rows) {
        out.push_back({row.text, row.index});
    }
    return out;
}

std::set<int> AuxActionChecked(const std::vector<int>& numbers) {
    return std::set<int>(numbers.begin(), numbers.end());
}

}  // namespace

CAuxAlarmAction::CAuxAlarmAction(QWidget* parent)
    : CBaseDialog(parent, true, true, true, false, true), m_ui(std::make_unique<Ui_CAuxAlarmAction>()) {
    std::memset(&m_struDeviceCfg, 0, sizeof(m_struDeviceCfg));
    std::memset(&m_struPirAlarm, 0, sizeof(m_struPirAlarm));
    std::memset(&m_struWirelessAlarm, 0, sizeof(m_struWirelessAlarm));
    std::memset(&m_struCallHelpAlarm, 0, sizeof(m_struCallHelpAlarm));
    m_ui->setupUi(GetSetUpUiWidget());
    SetFixedSizeWithMargin(665, 428);
    SetShowCloseBtn(true);
    SetConfirmBtnText(QObject::tr("Save"));
    SetBottomFixLocation(true);
    m_panel.BindBoxes(m_ui->m_pcheckBox_Monitor, m_ui->m_pcheckBox_Audio, m_ui->m_pcheckBox_Upcenter,
                      m_ui->m_pcheckBox_Alarmout, m_ui->m_pcheckBox_Email, m_ui->m_pWerelessAlarmCheck,
                      m_ui->m_pPicToFtpAlarmCheck);
    m_panel.BindGrid(m_ui->gridLayout_Actions);
    m_panel.BindTables(m_ui->m_ptableWidget_Alarmout, m_ui->m_ptableWidget_Record);
    m_panel.ResetTables(tr("All"));
    RouteConfirmToSave(this, &CAuxAlarmAction::OnSaveActionInfo);
    connect(m_ui->m_pcheckBox_Alarmout, &QCheckBox::stateChanged, this, &CAuxAlarmAction::OnAlarmCheckChanged);
}

CAuxAlarmAction::~CAuxAlarmAction() = default;

CAuxAlarmAction::SFields CAuxAlarmAction::Fields() {
    SFields fields;
    switch (m_iType) {
        case kPir:
            fields = {&m_struPirAlarm.dwHandleType, &m_struPirAlarm.byRelAlarmOut, &m_struPirAlarm.byRelRecordChan};
            break;
        case kWireless:
            fields = {&m_struWirelessAlarm.dwHandleType, &m_struWirelessAlarm.byRelAlarmOut,
                      &m_struWirelessAlarm.byRelRecordChan};
            break;
        case kEmergency:
            fields = {&m_struCallHelpAlarm.dwHandleType, &m_struCallHelpAlarm.byRelAlarmOut,
                      &m_struCallHelpAlarm.byRelRecordChan};
            break;
        default:
            break;
    }
    return fields;
}

void CAuxAlarmAction::PlacePirBoxes() {
    const OptElement none;
    const channelEntry* entry = m_pAbility != nullptr ? CAuxAlarmRules::Entry(*m_pAbility) : nullptr;
    const OptElement& tokens = entry != nullptr ? entry->PIRAlarm.alarmHandleType : none;
    m_panel.Place(CEventLinkageRules::Place(CEventLinkageRules::AuxPirLayout(), tokens));
}

void CAuxAlarmAction::ShowActionInfo(int type) {
    m_iType = type;
    m_ui->m_pwidget_AlarmOut->setVisible(m_iAlarmOutCount != 0);
    const SFields fields = Fields();
    if (fields.word == nullptr) {
        return;
    }
    if (m_iType == kPir) {
        PlacePirBoxes();
    }
    m_panel.ShowWord(*fields.word, CEventLinkageRules::AlarmBits());
    m_panel.ResetTables(tr("All"));
    const auto cameras = CAuxAlarmRules::CameraRows(m_struDeviceCfg.byChanNum);
    m_panel.FillRecords(AuxActionRows(cameras), AuxActionMarks(cameras, *fields.records));
    const auto outputs = CAuxAlarmRules::OutputRows(m_vecAlarmOutCfg.data(), m_vecAlarmOutCfg.size());
    m_panel.FillOutputs(AuxActionRows(outputs), AuxActionMarks(outputs, *fields.outputs));
    m_ui->m_ptableWidget_Alarmout->setEnabled(m_ui->m_pcheckBox_Alarmout->isChecked());
}

void CAuxAlarmAction::OnAlarmCheckChanged(int) {
    m_ui->m_ptableWidget_Alarmout->setEnabled(m_ui->m_pcheckBox_Alarmout->isChecked());
}

void CAuxAlarmAction::OnSaveActionInfo() {
    const SFields fields = Fields();
    if (fields.word != nullptr) {
        // A hidden box was checked from the word: its bit goes back as it
        // came, bits without a box go back as 0.
        *fields.word = m_panel.Word(CEventLinkageRules::AlarmBits());
        CAuxAlarmRules::StoreOutputFlags(AuxActionChecked(m_panel.CheckedOutputs()), m_struDeviceCfg.byAlarmOutPortNum,
                                         *fields.outputs);
        CAuxAlarmRules::StoreRecordFlags(AuxActionChecked(m_panel.CheckedRecords()), m_struDeviceCfg.byChanNum,
                                         *fields.records);
    }
    accept();
}

}  // namespace YKConfig
