#include "alarm/CAlarmAction.h"

#include <algorithm>
#include <cstring>
#include <set>

#include <QCheckBox>
#include <QComboBox>
#include <QSignalBlocker>
#include <QSpinBox>

#include "Public/Table/CTableView.h"
#include "YKConfigPageHelper.h"
#include "ui_DlgAlarmAction.h"

namespace YKConfig {

namespace {

// Rows carry their index under the role the linkage tables share.
constexpr int kAlarmActionRole = 32;
using AlarmActionBox = CEventLinkageRules::EBox;

}  // namespace

CAlarmAction::CAlarmAction(QWidget* parent)
    : CBaseDlgWithBusiness(parent, true, true, true, false, true),
      m_ui(std::make_unique<Ui_DlgAlarmAction>()),
      m_linkage(m_ptzStore) {
    std::memset(&m_struAlarmInCfg, 0, sizeof(m_struAlarmInCfg));
    std::memset(&m_struDeviceCfg, 0, sizeof(m_struDeviceCfg));
    m_ui->setupUi(GetSetUpUiWidget());
    SetShowCloseBtn(true);
    SetFixedSizeWithMargin(537, 565);
    SetConfirmBtnText(tr("Save"));
    SetBottomFixLocation(true);
    for (QCheckBox* box : {m_ui->m_pcheckBox_Preset, m_ui->m_pcheckBox_Patrol, m_ui->m_pcheckBox_Pattern}) {
        box->setChecked(false);
    }
    for (QSpinBox* spin : {m_ui->m_pspinBox_Preset, m_ui->m_pspinBox_Patrol, m_ui->m_pspinBox_Pattern}) {
        spin->setEnabled(false);
    }
    connect(m_ui->m_pcomboBox_Channel, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &CAlarmAction::GetChannelNO);
    connect(m_ui->m_pcheckBox_Preset, &QCheckBox::stateChanged, this, &CAlarmAction::ChangeStatePreset);
    connect(m_ui->m_pcheckBox_Patrol, &QCheckBox::stateChanged, this, &CAlarmAction::ChangeStatePatrol);
    connect(m_ui->m_pcheckBox_Pattern, &QCheckBox::stateChanged, this, &CAlarmAction::ChangeStatePattern);
    connect(m_ui->m_pcheckBox_Alarmout, &QCheckBox::stateChanged, this, &CAlarmAction::SetAlarmOutState);
    RouteConfirmToSave(this, &CAlarmAction::SaveAlarmActionInfo);
}

CAlarmAction::~CAlarmAction() = default;

QCheckBox* CAlarmAction::Box(AlarmActionBox box) const {
    switch (box) {
        case AlarmActionBox::Monitor:
            return m_ui->m_pcheckBox_Monitor;
        case AlarmActionBox::Audio:
            return m_ui->m_pcheckBox_Audio;
        case AlarmActionBox::Center:
            return m_ui->m_pcheckBox_Upcenter;
        case AlarmActionBox::AlarmOut:
            return m_ui->m_pcheckBox_Alarmout;
        case AlarmActionBox::Email:
            return m_ui->m_pcheckBox_Email;
        case AlarmActionBox::Wireless:
            return m_ui->m_pcheckBox_Wirelesslight;
        case AlarmActionBox::Ftp:
            return m_ui->m_pPicToFtpAlarmCheck;
        case AlarmActionBox::Focus:
            break;
    }
    return nullptr;
}

void CAlarmAction::ShowAlarmActionInfo(const EventAbility& eventAbility, const BasicCapability& basicAbility) {
    PlaceBoxes(eventAbility, basicAbility);
    for (const auto& state :
         CEventLinkageRules::BoxesOf(m_struAlarmInCfg.dwHandleType, CEventLinkageRules::AlarmBits())) {
        Box(state.first)->setChecked(state.second);
    }
    FillTables();
    SetAlarmOutState();
    if (m_bDecoder) {
        ApplyDecoderForm();
    }
}

void CAlarmAction::PlaceBoxes(const EventAbility& eventAbility, const BasicCapability& basicAbility) {
    const OptElement none;
    const bool listed = eventAbility.m_bCapable && CEventLinkageRules::HasTokens(eventAbility.alarmIn.alarmHandleType);
    const OptElement& tokens = listed ? eventAbility.alarmIn.alarmHandleType : none;
    std::set<AlarmActionBox> also;
    if (basicAbility.m_software.UploadFTP) {
        also.insert(AlarmActionBox::Ftp);
    }
    const auto places = CEventLinkageRules::Place(CEventLinkageRules::AlarmInputLayout(), tokens, also);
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
    const auto& options = tokens.m_options;
    m_ui->m_pwidget_Alarmout->setVisible(!listed ||
                                         std::find(options.begin(), options.end(), "alarmout") != options.end());
}

void CAlarmAction::FillTables() {
    const std::set<int> outputMarks = CEventLinkageRules::Marks(
        m_struAlarmInCfg.dwRelAlarmOut, m_struAlarmInCfg.dwRelAlarmOutNum, CEventLinkageRules::kAlarmInputOutputs);
    const std::set<int> recordMarks = CEventLinkageRules::Marks(
        m_struAlarmInCfg.dwRelRecordChan, m_struAlarmInCfg.dwRelRecordChanNum, CEventLinkageRules::kAlarmInputRecords);

    // Whole group records only: a short copy names no channel.
    std::vector<const NET_DVR_IPPARACFG_V40*> groups;
    const size_t groupBytes = sizeof(NET_DVR_IPPARACFG_V40);
    std::vector<std::unique_ptr<NET_DVR_IPPARACFG_V40>> owned;
    for (size_t at = 0; at + groupBytes <= m_vecIPParaCfg.size(); at += groupBytes) {
        auto group = std::make_unique<NET_DVR_IPPARACFG_V40>();
        std::memcpy(group.get(), m_vecIPParaCfg.data() + at, groupBytes);
        groups.push_back(group.get());
        owned.push_back(std::move(group));
    }
    if (groups.empty()) {
        auto group = std::make_unique<NET_DVR_IPPARACFG_V40>();
        std::memset(group.get(), 0, groupBytes);
        groups.push_back(group.get());
        owned.push_back(std::move(group));
    }
    const size_t locals = m_vecAlarmOutCfg.size() / sizeof(NET_DVR_ALARMOUTCFG_V30);
    std::vector<NET_DVR_ALARMOUTCFG_V30> localOutputs(locals);
    if (locals != 0) {
        std::memcpy(localOutputs.data(), m_vecAlarmOutCfg.data(), locals * sizeof(NET_DVR_ALARMOUTCFG_V30));
    }
    auto ipOutputs = std::make_unique<NET_DVR_IPALARMOUTCFG_V40>();
    std::memset(ipOutputs.get(), 0, sizeof(*ipOutputs));
    if (m_vecIPAlarmOutCfg.size() >= sizeof(*ipOutputs)) {
        std::memcpy(ipOutputs.get(), m_vecIPAlarmOutCfg.data(), sizeof(*ipOutputs));
    }

    const auto fill = [](CTableView* table, const std::vector<CEventLinkageRules::SRow>& rows,
                         const std::set<int>& marks) {
        table->Clear();
        table->SetColumnCount(1);
        table->SetHeaderLabel(0, tr("All"));
        table->SetHeaderCheckState(0, false);
        for (const auto& entry : rows) {
            const int row = table->AddBottomLevelItem();
            table->SetText(row, 0, entry.text);
            table->SetUserDefineData(row, 0, QVariant(entry.number), kAlarmActionRole);
            table->SetCheckState(row, 0, marks.count(entry.number) != 0);
        }
    };
    fill(m_ui->m_ptableWidget_Alarmout,
         CEventLinkageRules::AlarmOutputRows(localOutputs.data(), localOutputs.size(), *ipOutputs, groups, true),
         outputMarks);
    const auto cameras = CEventLinkageRules::AlarmInputCameraRows(m_struDeviceCfg, *groups.front());
    fill(m_ui->m_ptableWidget_Record, cameras, recordMarks);
    {
        const QSignalBlocker quiet(m_ui->m_pcomboBox_Channel);
        m_ui->m_pcomboBox_Channel->clear();
        for (const auto& camera : cameras) {
            m_ui->m_pcomboBox_Channel->addItem(camera.text);
            m_ui->m_pcomboBox_Channel->setItemData(m_ui->m_pcomboBox_Channel->count() - 1, camera.number,
                                                   kAlarmActionRole);
        }
    }
    m_ptzStore.ConvertPTZParamsFromSDK(m_struAlarmInCfg);
    m_linkage.Start(cameras.empty() ? 0 : cameras.front().number);
    ShowPTZInfo();
}

void CAlarmAction::ApplyDecoderForm() {
    for (QWidget* widget : std::initializer_list<QWidget*>{
             m_ui->label_74, m_ui->line, m_ui->label_76, m_ui->m_pcomboBox_Channel, m_ui->m_pcheckBox_Preset,
             m_ui->m_pspinBox_Preset, m_ui->m_pcheckBox_Patrol, m_ui->m_pspinBox_Patrol, m_ui->m_pcheckBox_Pattern,
             m_ui->m_pspinBox_Pattern, m_ui->m_pcheckBox_Email, m_ui->m_pcheckBox_Monitor, m_ui->m_pPicToFtpAlarmCheck,
             m_ui->label_75, m_ui->m_ptableWidget_Record}) {
        widget->setVisible(false);
    }
    m_ui->horizontalSpacer_Ptz->changeSize(0, 0);
    SetFixedSizeWithMargin(380, 300);
}

void CAlarmAction::ShowPTZInfo() {
    m_ui->m_pspinBox_Preset->setRange(AlarmPtzLinkage::kPresetMin, AlarmPtzLinkage::kPresetMax);
    m_ui->m_pspinBox_Patrol->setRange(AlarmPtzLinkage::kPatrolMin, AlarmPtzLinkage::kPatrolMax);
    m_ui->m_pspinBox_Pattern->setRange(AlarmPtzLinkage::kPatternMin, AlarmPtzLinkage::kPatternMax);
    const SAlarmPtzAction shown = m_linkage.Shown();
    m_ui->m_pcheckBox_Preset->setChecked(shown.preset);
    m_ui->m_pcheckBox_Patrol->setChecked(shown.patrol);
    m_ui->m_pcheckBox_Pattern->setChecked(shown.pattern);
    // A box already unchecked sends no signal to disable its spin box.
    m_ui->m_pspinBox_Preset->setEnabled(shown.preset);
    m_ui->m_pspinBox_Patrol->setEnabled(shown.patrol);
    m_ui->m_pspinBox_Pattern->setEnabled(shown.pattern);
    m_ui->m_pspinBox_Preset->setValue(shown.presetNo);
    m_ui->m_pspinBox_Patrol->setValue(shown.patrolNo);
    m_ui->m_pspinBox_Pattern->setValue(shown.patternNo);
}

SAlarmPtzAction CAlarmAction::WidgetAction() const {
    SAlarmPtzAction action;
    action.preset = m_ui->m_pcheckBox_Preset->isChecked();
    action.presetNo = m_ui->m_pspinBox_Preset->value();
    action.patrol = m_ui->m_pcheckBox_Patrol->isChecked();
    action.patrolNo = m_ui->m_pspinBox_Patrol->value();
    action.pattern = m_ui->m_pcheckBox_Pattern->isChecked();
    action.patternNo = m_ui->m_pspinBox_Pattern->value();
    return action;
}

void CAlarmAction::GetChannelNO(int row) {
    if (row < 0) {
        return;
    }
    const int index = m_ui->m_pcomboBox_Channel->itemData(row, kAlarmActionRole).toInt();
    if (m_linkage.SwitchTo(index, WidgetAction())) {
        ShowPTZInfo();
    }
}

void CAlarmAction::ChangeState(AlarmPtzLinkage::EKind kind) {
    QCheckBox* const boxes[] = {m_ui->m_pcheckBox_Preset, m_ui->m_pcheckBox_Patrol, m_ui->m_pcheckBox_Pattern};
    QSpinBox* const spins[] = {m_ui->m_pspinBox_Preset, m_ui->m_pspinBox_Patrol, m_ui->m_pspinBox_Pattern};
    const int own = static_cast<int>(kind);
    if (!boxes[own]->isChecked()) {
        spins[own]->setEnabled(false);
        return;
    }
    spins[own]->setEnabled(true);
    spins[own]->setToolTip(AlarmPtzLinkage::Tooltip(kind));
    for (int other = 0; other < 3; ++other) {
        if (other != own) {
            boxes[other]->setChecked(false);
            spins[other]->setEnabled(false);
        }
    }
}

void CAlarmAction::ChangeStatePreset() { ChangeState(AlarmPtzLinkage::EKind::Preset); }
void CAlarmAction::ChangeStatePatrol() { ChangeState(AlarmPtzLinkage::EKind::Patrol); }
void CAlarmAction::ChangeStatePattern() { ChangeState(AlarmPtzLinkage::EKind::Pattern); }

void CAlarmAction::SetAlarmOutState() {
    m_ui->m_ptableWidget_Alarmout->setEnabled(m_ui->m_pcheckBox_Alarmout->isChecked());
}

void CAlarmAction::SaveAlarmActionInfo() {
    CEventLinkageRules::BoxStates boxes;
    for (const auto& bit : CEventLinkageRules::AlarmBits()) {
        boxes[bit.box] = Box(bit.box)->isChecked();
    }
    m_struAlarmInCfg.dwHandleType = CEventLinkageRules::WordOf(boxes, CEventLinkageRules::AlarmBits());

    const auto checked = [](const CTableView* table) {
        std::vector<int> indexes;
        for (int row = 0; row < table->GetRowCount(); ++row) {
            if (table->GetCheckState(row, 0) != Qt::Unchecked) {
                indexes.push_back(table->GetUserDefineData(row, 0, kAlarmActionRole).toInt());
            }
        }
        return indexes;
    };
    m_struAlarmInCfg.dwRelAlarmOutNum = CEventLinkageRules::WriteList(
        checked(m_ui->m_ptableWidget_Alarmout), CEventLinkageRules::kAlarmInputOutputs, m_struAlarmInCfg.dwRelAlarmOut);
    m_struAlarmInCfg.dwRelRecordChanNum = CEventLinkageRules::WriteList(
        checked(m_ui->m_ptableWidget_Record), CEventLinkageRules::kAlarmInputRecords, m_struAlarmInCfg.dwRelRecordChan);

    m_linkage.StoreCurrent(WidgetAction());
    m_ptzStore.ConvertPTZParamsToSDK(m_struAlarmInCfg);
    accept();
}

}  // namespace YKConfig
