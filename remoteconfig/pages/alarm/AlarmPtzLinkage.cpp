/*
 * Works out the PTZ action to show for the current channel and stores the widgets' state when the
 * channel changes. Shown and SwitchTo go through the store at m_current, and Checked keeps the
 * three kinds exclusive.
 */
#include "alarm/AlarmPtzLinkage.h"

#include <QCoreApplication>

#include <algorithm>

namespace YKConfig {

SAlarmPtzAction AlarmPtzLinkage::Shown() const {
    const SAlarmPtzAction stored = m_store.Read(m_current);
    SAlarmPtzAction shown;
    // A stored patrol number of 40 shows as 16; the store keeps 40 until the widgets' state is
    // written over it.
    shown.presetNo = std::clamp(stored.presetNo, kPresetMin, kPresetMax);
    shown.patrolNo = std::clamp(stored.patrolNo, kPatrolMin, kPatrolMax);
    shown.patternNo = std::clamp(stored.patternNo, kPatternMin, kPatternMax);
    if (stored.preset) {
        shown = Checked(shown, EKind::Preset);
    }
    if (stored.patrol) {
        shown = Checked(shown, EKind::Patrol);
    }
    if (stored.pattern) {
        shown = Checked(shown, EKind::Pattern);
    }
    return shown;
}

bool AlarmPtzLinkage::SwitchTo(int channelIndex, const SAlarmPtzAction& widgets) {
    if (channelIndex == m_current && channelIndex == 0) {
        return false;
    }
    // The write comes before m_current moves, or the old channel's state would land on the new
    // one.
    m_store.Write(m_current, widgets);
    m_current = channelIndex;
    return true;
}

SAlarmPtzAction AlarmPtzLinkage::Checked(SAlarmPtzAction action, EKind kind) {
    action.preset = kind == EKind::Preset;
    action.patrol = kind == EKind::Patrol;
    action.pattern = kind == EKind::Pattern;
    return action;
}

QString AlarmPtzLinkage::Tooltip(EKind kind, const char* context) {
    switch (kind) {
        case EKind::Preset:
            return QCoreApplication::translate(context, "Preset range from 1 to 255.");
        case EKind::Patrol:
            return QCoreApplication::translate(context, "Patrol range from 1 to 16.");
        case EKind::Pattern:
            return QCoreApplication::translate(context, "Pattern range from 1 to 6.");
    }
    return QString();
}

}  // namespace YKConfig
