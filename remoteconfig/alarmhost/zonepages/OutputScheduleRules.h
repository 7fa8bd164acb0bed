#ifndef YK_CONFIG_ALARMHOST_ZONEPAGES_OUTPUTSCHEDULERULES_H
#define YK_CONFIG_ALARMHOST_ZONEPAGES_OUTPUTSCHEDULERULES_H

#include <string>
#include <vector>

#include <QDate>
#include <QString>
#include <QTime>

#include "XRNetSDK.h"

namespace YKConfig {

class OutputScheduleRuleCfg;

struct SScheduleChoice {
    QString text;
    int value = 0;
};

// One daily time segment as the form holds it; state -1: no entry chosen,
// the panel's byte stays.
struct SScheduleSegment {
    int state = -1;
    QTime start;
    QTime end;
};

// One rule as the form holds it: dates within one year (the year is not
// the panel's).
struct SScheduleRule {
    bool enabled = false;
    QDate start;
    QDate end;
    std::vector<SScheduleSegment> segments;
};

// Why a rule is refused, and where: the start date, or segment `segment`'s
// start time.
enum class EScheduleRefusal { None, DateOrder, SegmentOrder, SegmentOverlap };
struct SScheduleCheck {
    EScheduleRefusal refusal = EScheduleRefusal::None;
    int segment = -1;
    QString message;
    bool ok() const { return refusal == EScheduleRefusal::None; }
};

// Rules that overlap: `later` (0-based) starts before `earlier` ends.
struct SScheduleOrder {
    int earlier = -1;
    int later = -1;
    QString message;
    bool ok() const { return later < 0; }
};

// The output schedule rules of an alarm panel without widgets.
class OutputScheduleRules {
public:
    // What the record holds.
    static constexpr int kRules = 8;
    static constexpr int kSegments = 9;

    // The capability's counts, never more than the record holds.
    static int RuleCount(const OutputScheduleRuleCfg& ability);
    static int SegmentCount(const OutputScheduleRuleCfg& ability);
    // "trigger off" when the panel offers "off", then "trigger on" for "on".
    static std::vector<SScheduleChoice> States(const std::vector<std::string>& tokens);

    // Rule `rule` of the record with `segments` segments, its dates in
    // `year`; a month and day that make no date give a null date.
    static SScheduleRule View(const NET_DVR_OUTPUT_SCHEDULE_RULECFG& record, int rule, int segments, int year);
    // The form into rule `rule`; null dates and times keep the panel's
    // bytes, as does a segment without a chosen state.
    static void Store(const SScheduleRule& form, int rule, NET_DVR_OUTPUT_SCHEDULE_RULECFG& record);
    // The shown rule's dates and times: the start date not after the end,
    // each segment's start not after its end, and no segment in use starting
    // before the one in use above it ends (00:00 to 00:00 is no segment in
    // use). Equal dates and times pass.
    static SScheduleCheck Check(const SScheduleRule& form);
    // The rules in use (enabled, with dates) among the first `rules`, in
    // order: each must start after the one in use before it ends; the dates
    // are those of `year`.
    static SScheduleOrder Order(const NET_DVR_OUTPUT_SCHEDULE_RULECFG& record, int rules, int year);
    static QString SettingName();
};

}  // namespace YKConfig

#endif
