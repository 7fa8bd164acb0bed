#ifndef YK_CONFIG_PAGES_ALARM_CALARMPTZPANEL_H
#define YK_CONFIG_PAGES_ALARM_CALARMPTZPANEL_H

#include <vector>

#include <QString>

#include "alarm/AlarmPtzLinkage.h"
#include "event/CEventLinkageRules.h"

class QCheckBox;
class QComboBox;
class QObject;
class QSpinBox;

namespace YKConfig {

// The PTZ section of the alarm action dialogs bound to the dialog's own
// form: the channel combo, the preset, patrol and pattern boxes with their
// number fields, over the linkage that keeps one action per channel. It
// owns no widget.
class CAlarmPtzPanel {
public:
    CAlarmPtzPanel(IAlarmPtzStore& store, const char* tipContext);

    // The widgets' signals reach this panel while `context` lives.
    void Bind(QObject* context, QComboBox* channels, QCheckBox* preset, QSpinBox* presetNo, QCheckBox* patrol,
              QSpinBox* patrolNo, QCheckBox* pattern, QSpinBox* patternNo);

    // The boxes unticked and the fields off, as the dialog first shows.
    void Clear();
    // The channel rows listed (each carrying its index), the first made
    // current and its action shown.
    void Start(const std::vector<CEventLinkageRules::SRow>& channels);
    // The current channel's action into the widgets, within the ranges.
    void Show();
    SAlarmPtzAction WidgetAction() const;
    // The combo moved to `row`: the action left stored, the new one shown.
    void ChannelChosen(int row);
    // A box changed: checked, its field on with the tip and the other two
    // off and unticked; unchecked, its field off.
    void Toggled(AlarmPtzLinkage::EKind kind);
    // The widgets into the current channel, for a save.
    void StoreCurrent();

private:
    AlarmPtzLinkage m_linkage;
    const char* m_tipContext;
    QComboBox* m_channels = nullptr;
    QCheckBox* m_boxes[3] = {nullptr, nullptr, nullptr};
    QSpinBox* m_spins[3] = {nullptr, nullptr, nullptr};
};

}  // namespace YKConfig

#endif
