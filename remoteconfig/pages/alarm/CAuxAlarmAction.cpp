#include "alarm/CAuxAlarmAction.h"

#include <cstring>
#include <set>

#include <QCheckBox>
#include <QGridLayout>
#include <QPushButton>

#include "Public/Table/CTableView.h"
#include "YKConfigPageHelper.h"
#include "alarm/CAuxAlarmRules.h"
#include "ui_CAuxAlarmAction.h"

namespace YKConfig {

namespace {

// Rows carry their index under the role the linkage tables share.
constexpr int kAuxActionRole = 32;
using AuxActionBox = CEventLinkageRules::EBox;

std::vector<std::pair<QString, int>> AuxActionRows(const std::vector<CAuxAlarmRules::SRow>& rows) {
    std::vector<std::pair<QString, int>> out;
    for (const CAuxAlarmRules::SRow& row : rows) {
        out.emplace_back(row.text, row.index);
    }
    return out;
}

std::set<int> AuxActionChecked(const CTableView* table) {
    std::set<int> indexes;
    for (int row = 0; row < table->GetRowCount(); ++row) {
        // Partly checked counts as checked.
        if (table->GetCheckState(row, 0) != Qt::Unchecked) {
            indexes.insert(table->GetUserDefineData(row, 0, kAuxActionRole).toInt());
        }
    }
    return indexes;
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
    for (CTableView* table : {m_ui->m_ptableWidget_Alarmout, m_ui->m_ptableWidget_Record}) {
        table->SetColumnCount(1);
        table->SetHeaderLabel(0, tr("All"));
        table->SetHeaderCheckState(0, false);
    }
    RouteConfirmToSave(this, &CAuxAlarmAction::OnSaveActionInfo);
    connect(m_ui->m_pcheckBox_Alarmout, &QCheckBox::stateChanged, this, &CAuxAlarmAction::OnAlarmCheckChanged);
}

CAuxAlarmAction::~CAuxAlarmAction() = default;

QCheckBox* CAuxAlarmAction::Box(AuxActionBox box) const {
    switch (box) {
        case AuxActionBox::Monitor:
            return m_ui->m_pcheckBox_Monitor;
        case AuxActionBox::Audio:
            return m_ui->m_pcheckBox_Audio;
        case AuxActionBox::Center:
            return m_ui->m_pcheckBox_Upcenter;
        case AuxActionBox::AlarmOut:
            return m_ui->m_pcheckBox_Alarmout;
        case AuxActionBox::Email:
            return m_ui->m_pcheckBox_Email;
        case AuxActionBox::Wireless:
            return m_ui->m_pWerelessAlarmCheck;
        case AuxActionBox::Ftp:
            return m_ui->m_pPicToFtpAlarmCheck;
        case AuxActionBox::Focus:
            break;
    }
    return nullptr;
}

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
    const auto places = CEventLinkageRules::Place(CEventLinkageRules::AuxPirLayout(), tokens);
    QGridLayout* grid = m_ui->gridLayout_Actions;
    for (const auto& place : places) {
        if (place.move) {
            grid->removeWidget(Box(place.box));
        }
    }
    for (const auto& place : places) {
        QCheckBox* box = Box(place.box);
        if (place.move) {
            grid->addWidget(box, place.cell.row, place.cell.column);
        }
        if (place.show != CEventLinkageRules::EShow::Keep) {
            box->setVisible(place.show == CEventLinkageRules::EShow::Show);
        }
    }
}

void CAuxAlarmAction::FillTable(CTableView* table, const std::vector<std::pair<QString, int>>& rows,
                                const BYTE* flags) {
    table->Clear();
    table->SetColumnCount(1);
    table->SetHeaderLabel(0, tr("All"));
    table->SetHeaderCheckState(0, false);
    for (const auto& entry : rows) {
        const int row = table->AddBottomLevelItem();
        table->SetText(row, 0, entry.first);
        table->SetUserDefineData(row, 0, QVariant(entry.second), kAuxActionRole);
        table->SetCheckState(row, 0, flags[entry.second] != 0);
    }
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
    for (const auto& state : CEventLinkageRules::BoxesOf(*fields.word, CEventLinkageRules::AlarmBits())) {
        Box(state.first)->setChecked(state.second);
    }
    FillTable(m_ui->m_ptableWidget_Record, AuxActionRows(CAuxAlarmRules::CameraRows(m_struDeviceCfg.byChanNum)),
              *fields.records);
    FillTable(m_ui->m_ptableWidget_Alarmout,
              AuxActionRows(CAuxAlarmRules::OutputRows(m_vecAlarmOutCfg.data(), m_vecAlarmOutCfg.size())),
              *fields.outputs);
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
        CEventLinkageRules::BoxStates boxes;
        for (const auto& bit : CEventLinkageRules::AlarmBits()) {
            boxes[bit.box] = Box(bit.box)->isChecked();
        }
        *fields.word = CEventLinkageRules::WordOf(boxes, CEventLinkageRules::AlarmBits());
        CAuxAlarmRules::StoreOutputFlags(AuxActionChecked(m_ui->m_ptableWidget_Alarmout),
                                         m_struDeviceCfg.byAlarmOutPortNum, *fields.outputs);
        CAuxAlarmRules::StoreRecordFlags(AuxActionChecked(m_ui->m_ptableWidget_Record), m_struDeviceCfg.byChanNum,
                                         *fields.records);
    }
    accept();
}

}  // namespace YKConfig
