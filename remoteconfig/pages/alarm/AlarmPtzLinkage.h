#ifndef YK_CONFIG_PAGES_ALARM_ALARMPTZLINKAGE_H
#define YK_CONFIG_PAGES_ALARM_ALARMPTZLINKAGE_H

#include <QString>

namespace YKConfig {

// One channel's PTZ action as the widgets hold it.
struct SAlarmPtzAction {
    bool preset = false;
    int presetNo = 1;
    bool patrol = false;
    int patrolNo = 1;
    bool pattern = false;
    int patternNo = 1;

    bool operator==(const SAlarmPtzAction& o) const {
        return preset == o.preset && presetNo == o.presetNo && patrol == o.patrol && patrolNo == o.patrolNo &&
               pattern == o.pattern && patternNo == o.patternNo;
    }
};

// Where the PTZ actions of the channels live between loading and saving.
// A channel the store has no place for reads as no action and is never
// written.
class IAlarmPtzStore {
public:
    virtual ~IAlarmPtzStore() = default;
    virtual SAlarmPtzAction Read(int channelIndex) const = 0;
    virtual void Write(int channelIndex, const SAlarmPtzAction& action) = 0;
};

// The PTZ linkage of the alarm dialogs without widgets: one action per
// channel, the channel whose action the widgets show, and what switching
// channels stores.
class AlarmPtzLinkage {
public:
    enum class EKind { Preset, Patrol, Pattern };

    static constexpr int kPresetMin = 1;
    static constexpr int kPresetMax = 255;
    static constexpr int kPatrolMin = 1;
    static constexpr int kPatrolMax = 16;
    static constexpr int kPatternMin = 1;
    static constexpr int kPatternMax = 6;

    explicit AlarmPtzLinkage(IAlarmPtzStore& store) : m_store(store) {}

    // The first listed channel becomes current (index 0 with none listed).
    void Start(int firstChannelIndex) { m_current = firstChannelIndex; }
    int Current() const { return m_current; }

    // What the widgets show for the current channel: the boxes set in the
    // order preset, patrol, pattern, each unchecking the others, so a
    // channel stored with several shows the last; numbers inside the spin
    // boxes' ranges.
    SAlarmPtzAction Shown() const;

    // The combo box moved to a row carrying `channelIndex`. The widgets'
    // state is stored for the channel left. The combo box signals its first
    // row before the row carries data: index 0 while 0 is current changes
    // nothing. Returns whether the current channel changed.
    bool SwitchTo(int channelIndex, const SAlarmPtzAction& widgets);
    // Save: the widgets into the current channel.
    void StoreCurrent(const SAlarmPtzAction& widgets) { m_store.Write(m_current, widgets); }

    // A box of `kind` became checked: the other two are unchecked.
    static SAlarmPtzAction Checked(SAlarmPtzAction action, EKind kind);
    // The spin box's tooltip, translated in the dialog's own context.
    static QString Tooltip(EKind kind, const char* context = "DlgAlarmAction");

private:
    IAlarmPtzStore& m_store;
    int m_current = 0;
};

}  // namespace YKConfig

#endif
