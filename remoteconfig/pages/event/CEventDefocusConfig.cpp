/*
 * Shows one channel's defocus item in the form and stores the form back into the same record slot.
 * SetChannelNo drives a load: it takes the device data from the hub, lays out the linkage boxes
 * and fills the form from the slot, or from a blank item if the slot was not read. A save runs the
 * other way, from the widgets through SavePageDefocus into the slot, where it is staged. The main
 * switch and the alarm output box together decide whether the output table can be used.
 */
#include "event/CEventDefocusConfig.h"

#include <QCheckBox>

#include <cstring>
#include <memory>

#include "CDevConfigUnify.h"
#include "DeviceTypePredicates.h"
#include "event/CEventBatchRules.h"
#include "event/CEventLinkageTables.h"
#include "ui_EventDefocusCfg.h"

namespace YKConfig {

namespace {

using DefocusLinkage = CEventLinkageRules;
using DefocusBox = CEventLinkageRules::EBox;

const std::vector<DefocusBox> kDefocusBoxes = {DefocusBox::Center,   DefocusBox::Audio,   DefocusBox::Email,
                                               DefocusBox::Wireless, DefocusBox::Monitor, DefocusBox::Focus,
                                               DefocusBox::AlarmOut};

}  // namespace

// The order matters: setupUi makes the widgets the panel is bound to, and InitUIControl works
// through the bound panel to start the page with its linkage disabled and its table empty.
CEventDefocusConfig::CEventDefocusConfig(int channel, QWidget* parent)
    : CEventChannelPage(channel, parent),
      m_ui(std::make_unique<Ui_EventDefocusCfg>()),
      m_item(AddSlot<DefocusConfig>()) {
    m_ui->setupUi(GetSetUpUiWidget());
    SetApplyButton(m_ui->m_pBtnApplyDefocus);
    // The null fills the position of a box this form does not have.
    m_panel.BindBoxes(m_ui->m_pcheckBox_Defocus_Monitor, m_ui->m_pDefocuscheckBox_Audio,
                      m_ui->m_pDefocuscheckBox_Upcenter, m_ui->m_pDefocuscheckBox_Alarmout,
                      m_ui->m_pDefocuscheckBox_Email, m_ui->m_pDefocuscheckBo_Wirelesslight, nullptr,
                      m_ui->m_pCheck_focus);
    m_panel.BindGrid(m_ui->gridLayoutLinkage);
    m_panel.BindTables(m_ui->m_pAnalogTreeView, nullptr);
    connect(m_ui->m_pBtnApplyDefocus, &QPushButton::clicked, this, &CEventDefocusConfig::OnBtnSaveDefocus);
    connect(m_ui->m_pcheckBox_Defocus, &QCheckBox::stateChanged, this,
            &CEventDefocusConfig::OnDefocusCheckStateChanged);
    connect(m_ui->m_pDefocuscheckBox_Alarmout, &QCheckBox::stateChanged, this,
            &CEventDefocusConfig::OnSetDefocusAlarmOutState);
    InitUIControl();
}

CEventDefocusConfig::~CEventDefocusConfig() = default;

// Has to be called before SetChannelNo, which returns without filling the form as long as no
// capability was set.
void CEventDefocusConfig::SetEventAbility(const EventAbility& ability) {
    m_struEventAbility = ability;
    m_bAbilitySet = true;
}

void CEventDefocusConfig::ResetTableHeader() { CEventLinkagePanel::ResetTable(m_panel.Outputs(), tr("All")); }

// The six linkage boxes, "Trigger Alarm Output", the section labels and
// lines; the table follows its own rule.
void CEventDefocusConfig::SetLinkageEnabled(bool enabled) {
    m_panel.SetBoxesEnabled(kDefocusBoxes, enabled);
    m_ui->label_138->setEnabled(enabled);
    m_ui->line_11->setEnabled(enabled);
    m_ui->m_pLabelAlarmOut->setEnabled(enabled);
    m_ui->m_pLineAlarmOut->setEnabled(enabled);
}

void CEventDefocusConfig::InitUIControl() {
    SetLinkageEnabled(false);
    SetTableEnabled(false);
    ResetTableHeader();
}

void CEventDefocusConfig::SetChannelNo(int channel) {
    m_iChannelNo = channel;
    // InitData goes first because filling the form depends on the device type and matrix user it
    // fetches.
    InitData();
    BusinessControlDisplay();
    if (!m_bAbilitySet) {
        return;
    }
    // Without the detection the page is shown disabled, with what the
    // device holds all the same.
    setEnabled(m_struEventAbility.defocusDetection.m_bCapable);
    ShowStreamInfoDefocus(0);
}

void CEventDefocusConfig::InitData() {
    if (m_pDevConfigUnify == nullptr) {
        return;
    }
    m_iDeviceType = m_pDevConfigUnify->GetDeviceType();
    m_iMatrixUserID = m_pDevConfigUnify->GetMatrixUserID();
}

void CEventDefocusConfig::BusinessControlDisplay() {
    if (!ShowOutputsOffered(m_ui->m_pDefocuscheckBox_Alarmout, m_ui->m_pAnalogTreeView)) {
        return;
    }

    m_panel.Place(
        DefocusLinkage::Place(DefocusLinkage::DefocusLayout(), m_struEventAbility.defocusDetection.alarmHandleType));
}

bool CEventDefocusConfig::ReadItem(NET_VCA_DEFOCUSPARAM& item) {
    // The blank goes in before the read is tried, so the caller holds a defined item even when
    // this returns false.
    item = CEventBatchRules::BlankDefocus();
    if (!m_item.Read().ok()) {
        return false;
    }
    item = m_item.Get();
    return true;
}

QString CEventDefocusConfig::ReadFailureNameOf(int) const { return tr("defocus detection"); }

QString CEventDefocusConfig::SaveFailureNameOf(int) const { return tr("defocus detection"); }

// The condition is built from m_iChannelNo, so the channel has to be set before the slots are
// aimed.
void CEventDefocusConfig::AimSlots() { m_item.SetCondition(CEventBatchRules::Condition(m_iChannelNo)); }

void CEventDefocusConfig::ShowStreamInfoDefocus(int) {
    if (m_pDevConfigUnify == nullptr) {
        return;
    }
    VisitChannel();
    NET_VCA_DEFOCUSPARAM item = CEventBatchRules::BlankDefocus();
    // If the read failed, the blank item is shown, so nothing of the channel shown before stays in
    // the form.
    if (m_item.WasRead()) {
        ReadItem(item);
    }

    const CEventBatchRules::SDefocusForm form = CEventBatchRules::DefocusFormOf(item);
    m_ui->m_pcheckBox_Defocus->setChecked(form.enabled);
    // setChecked emits stateChanged only when the state really changes. Two channels with the same
    // switch state would leave the linkage as it was, hence the direct call.
    OnDefocusCheckStateChanged();
    m_panel.ShowBoxes(form.boxes);
    if (m_iDeviceType == DefocusLinkage::kStorageServerType) {
        m_ui->m_pcheckBox_Defocus_Monitor->hide();
    }
    // The alarm output box's own slot looks at that box alone. The table state is therefore
    // settled again once both boxes are loaded: with the output box checked but detection off, the
    // table stays disabled.
    SetTableEnabled(m_ui->m_pDefocuscheckBox_Alarmout->isChecked() && m_ui->m_pcheckBox_Defocus->isChecked());
    FillAlarmOutTable(form.outputs);
}

void CEventDefocusConfig::FillAlarmOutTable(const std::set<int>& marks) {
    // Dereferences the hub, so it must be set; ShowStreamInfoDefocus returns before this call when
    // it is null.
    m_panel.FillOutputs(CEventLinkageTables::OutputRows(*m_pDevConfigUnify, m_iDeviceType), marks);
}

void CEventDefocusConfig::OnDefocusCheckStateChanged() {
    if (m_ui->m_pcheckBox_Defocus->isChecked()) {
        SetLinkageEnabled(true);
        // A matrix encoder keeps its linkage as it is.
        if (IsMatrixEncDev(m_iDeviceType)) {
            // Takes back only the boxes that SetLinkageEnabled has just enabled, so it has to come
            // after it. The labels stay enabled, and the output table still follows its box below.
            m_panel.SetBoxesEnabled(kDefocusBoxes, false);
        }
        SetTableEnabled(m_ui->m_pDefocuscheckBox_Alarmout->isChecked());
    } else {
        SetLinkageEnabled(false);
        SetTableEnabled(false);
        ResetTableHeader();
    }
    // The member starts at -1, so a user ID of 0 already counts as a matrix login and hides both
    // boxes.
    if (m_iMatrixUserID >= 0) {
        m_ui->m_pDefocuscheckBox_Audio->hide();
        m_ui->m_pDefocuscheckBox_Email->hide();
    }
}

void CEventDefocusConfig::OnSetDefocusAlarmOutState() {
    SetTableEnabled(m_ui->m_pDefocuscheckBox_Alarmout->isChecked());
}

bool CEventDefocusConfig::SavePageDefocus() {
    NET_VCA_DEFOCUSPARAM item;
    // The form is laid over the item the slot holds, not over a blank one. Without a successful
    // read there is nothing to lay it over, and the slot stays untouched.
    if (!m_item.WasRead() || !ReadItem(item)) {
        return false;
    }
    // Hidden boxes count with what they were loaded with.
    CEventBatchRules::StoreDefocus(m_ui->m_pcheckBox_Defocus->isChecked(),
                                   m_panel.BoxStates(DefocusLinkage::DefocusBits()), m_panel.CheckedOutputs(),
                                   m_iDeviceType == DefocusLinkage::kStorageServerType, item);
    m_item.Put(item);
    // A refused stage shows at the send, which then fails.
    m_item.Stage();
    return true;
}

// An item that can no longer be read is left alone without a word.
SPageRefusal CEventDefocusConfig::FormFromWidgets() {
    SPageRefusal refusal;
    if (!SavePageDefocus()) {
        refusal.field = m_ui->m_pBtnApplyDefocus;
        refusal.shown = true;
    }
    return refusal;
}

void CEventDefocusConfig::OnBtnSaveDefocus() { Save(); }

}  // namespace YKConfig
