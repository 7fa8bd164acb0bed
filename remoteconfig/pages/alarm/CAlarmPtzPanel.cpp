/*
 * Connects a channel combo, three action boxes and their number fields to the linkage that holds
 * each channel's PTZ action. Bind comes first, as the other methods use the widget pointers it
 * stores. Start then lists the channels and shows the first; after that the widgets' signals drive
 * ChannelChosen and Toggled, and StoreCurrent hands over the last shown action before a save.
 */
#include "alarm/CAlarmPtzPanel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QSignalBlocker>
#include <QSpinBox>

namespace YKConfig {

namespace {

// Rows carry their index under the role the linkage tables share.
constexpr int kPtzChannelRole = 32;

}  // namespace

// The tip context is kept as a pointer, so the text must outlive the panel, as a string literal
// does.
CAlarmPtzPanel::CAlarmPtzPanel(IAlarmPtzStore& store, const char* tipContext)
    : m_linkage(store), m_tipContext(tipContext) {}

void CAlarmPtzPanel::Bind(QObject* context, QComboBox* channels, QCheckBox* preset, QSpinBox* presetNo,
                          QCheckBox* patrol, QSpinBox* patrolNo, QCheckBox* pattern, QSpinBox* patternNo) {
    m_channels = channels;
    // The order has to match the values of EKind, because the index is cast to it below and
    // Toggled casts it back. The lambdas hold this panel's address, so a bound panel must stay
    // where it is.
    m_boxes[0] = preset;
    m_boxes[1] = patrol;
    m_boxes[2] = pattern;
    m_spins[0] = presetNo;
    m_spins[1] = patrolNo;
    m_spins[2] = patternNo;
    QObject::connect(channels, QOverload<int>::of(&QComboBox::currentIndexChanged), context,
                     [this](int row) { ChannelChosen(row); });
    for (int kind = 0; kind < 3; ++kind) {
        QObject::connect(m_boxes[kind], &QCheckBox::stateChanged, context,
                         [this, kind] { Toggled(static_cast<AlarmPtzLinkage::EKind>(kind)); });
    }
}

void CAlarmPtzPanel::Clear() {
    for (QCheckBox* box : m_boxes) {
        box->setChecked(false);
    }
    for (QSpinBox* spin : m_spins) {
        spin->setEnabled(false);
    }
}

void CAlarmPtzPanel::Start(const std::vector<CEventLinkageRules::SRow>& channels) {
    {
        // Filling signals rows before they carry their index.
        const QSignalBlocker quiet(m_channels);
        m_channels->clear();
        for (const CEventLinkageRules::SRow& row : channels) {
            m_channels->addItem(row.text);
            m_channels->setItemData(m_channels->count() - 1, row.number, kPtzChannelRole);
        }
    }
    // The first item added to an empty combo becomes current, but the blocker kept that signal
    // from ChannelChosen, so the linkage is told here. With no channels it starts at 0.
    m_linkage.Start(channels.empty() ? 0 : channels.front().number);
    Show();
}

void CAlarmPtzPanel::Show() {
    // The ranges come before the values because setValue clamps: a field still at Qt's default of
    // 0 to 99 would turn 200 into 99.
    m_spins[0]->setRange(AlarmPtzLinkage::kPresetMin, AlarmPtzLinkage::kPresetMax);
    m_spins[1]->setRange(AlarmPtzLinkage::kPatrolMin, AlarmPtzLinkage::kPatrolMax);
    m_spins[2]->setRange(AlarmPtzLinkage::kPatternMin, AlarmPtzLinkage::kPatternMax);
    const SAlarmPtzAction shown = m_linkage.Shown();
    const bool checked[3] = {shown.preset, shown.patrol, shown.pattern};
    const int numbers[3] = {shown.presetNo, shown.patrolNo, shown.patternNo};
    for (int kind = 0; kind < 3; ++kind) {
        m_boxes[kind]->setChecked(checked[kind]);
    }
    // A box already unchecked sends no signal to disable its field.
    for (int kind = 0; kind < 3; ++kind) {
        m_spins[kind]->setEnabled(checked[kind]);
    }
    for (int kind = 0; kind < 3; ++kind) {
        m_spins[kind]->setValue(numbers[kind]);
    }
}

SAlarmPtzAction CAlarmPtzPanel::WidgetAction() const {
    SAlarmPtzAction action;
    action.preset = m_boxes[0]->isChecked();
    action.presetNo = m_spins[0]->value();
    action.patrol = m_boxes[1]->isChecked();
    action.patrolNo = m_spins[1]->value();
    action.pattern = m_boxes[2]->isChecked();
    action.patternNo = m_spins[2]->value();
    return action;
}

void CAlarmPtzPanel::ChannelChosen(int row) {
    // Qt reports row -1 when the combo has no current item, and there is no channel to switch to.
    if (row < 0) {
        return;
    }
    const int index = m_channels->itemData(row, kPtzChannelRole).toInt();
    // The widgets still hold the action of the channel being left, so they are read here, before
    // Show overwrites them.
    if (m_linkage.SwitchTo(index, WidgetAction())) {
        Show();
    }
}

void CAlarmPtzPanel::Toggled(AlarmPtzLinkage::EKind kind) {
    const int own = static_cast<int>(kind);
    if (!m_boxes[own]->isChecked()) {
        m_spins[own]->setEnabled(false);
        return;
    }
    m_spins[own]->setEnabled(true);
    m_spins[own]->setToolTip(AlarmPtzLinkage::Tooltip(kind, m_tipContext));
    for (int other = 0; other < 3; ++other) {
        if (other != own) {
            // Unticking a ticked box re-enters Toggled for that kind, which takes the unchecked
            // branch and returns, so the nesting ends there. A box already unticked sends nothing,
            // hence the direct disabling of its field.
            m_boxes[other]->setChecked(false);
            m_spins[other]->setEnabled(false);
        }
    }
}

void CAlarmPtzPanel::StoreCurrent() { m_linkage.StoreCurrent(WidgetAction()); }

}  // namespace YKConfig
