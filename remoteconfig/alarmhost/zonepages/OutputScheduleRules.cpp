#include "zonepages/OutputScheduleRules.h"

#include <algorithm>
#include <cstddef>

#include <QCoreApplication>

#include "AlarmHostAbility.h"
#include "TouchedFields.h"

namespace YKConfig {

namespace {

QString ScheduleText(const char* text) {
    return QCoreApplication::translate("YKConfig::COutputSheduleRuleConfig", text);
}

QDate ScheduleDateOf(int year, int month, int day) { return QDate(year, month, day); }

const NET_DVR_ONE_OUTPUT_SCHEDULE_RULE* ScheduleRuleOf(const NET_DVR_OUTPUT_SCHEDULE_RULECFG& record, int rule) {
    return rule >= 0 && rule < OutputScheduleRules::kRules ? &record.struOutputRule[rule] : nullptr;
}

}  // namespace

int OutputScheduleRules::RuleCount(const OutputScheduleRuleCfg& ability) {
    return static_cast<int>(std::min<unsigned int>(ability.OutputScheduleRuleList.ruleNum, kRules));
}

int OutputScheduleRules::SegmentCount(const OutputScheduleRuleCfg& ability) {
    return static_cast<int>(std::min<unsigned int>(
        ability.OutputScheduleRuleList.OutputScheduleRule.OutputScheduleList.scheduleNum, kSegments));
}

std::vector<SScheduleChoice> OutputScheduleRules::States(const std::vector<std::string>& tokens) {
    std::vector<SScheduleChoice> states;
    const auto offers = [&tokens](const char* token) {
        return std::find(tokens.begin(), tokens.end(), token) != tokens.end();
    };
    if (offers("off")) {
        states.push_back({ScheduleText("trigger off"), 0});
    }
    if (offers("on")) {
        states.push_back({ScheduleText("trigger on"), 1});
    }
    return states;
}

SScheduleRule OutputScheduleRules::View(const NET_DVR_OUTPUT_SCHEDULE_RULECFG& record, int rule, int segments,
                                        int year) {
    SScheduleRule form;
    const NET_DVR_ONE_OUTPUT_SCHEDULE_RULE* held = ScheduleRuleOf(record, rule);
    if (held == nullptr) {
        return form;
    }
    form.enabled = held->byEnable != 0;
    form.start = ScheduleDateOf(year, held->byStartMonth, held->byStartDay);
    form.end = ScheduleDateOf(year, held->byEndMonth, held->byEndDay);
    for (int k = 0; k < std::min(segments, kSegments); ++k) {
        const NET_DVR_OUTPUT_SCHEDULE& segment = held->struOutputSchedule[k];
        SScheduleSegment shown;
        shown.state = segment.byState;
        shown.start = QTime(segment.byStartHour, segment.byStartMinute);
        shown.end = QTime(segment.byEndHour, segment.byEndMinute);
        form.segments.push_back(shown);
    }
    return form;
}

void OutputScheduleRules::Store(const SScheduleRule& form, int rule, NET_DVR_OUTPUT_SCHEDULE_RULECFG& record) {
    if (rule < 0 || rule >= kRules) {
        return;
    }
    NET_DVR_ONE_OUTPUT_SCHEDULE_RULE& held = record.struOutputRule[rule];
    StoreSwitch(held.byEnable, form.enabled);
    if (form.start.isValid()) {
        held.byStartMonth = static_cast<BYTE>(form.start.month());
        held.byStartDay = static_cast<BYTE>(form.start.day());
    }
    if (form.end.isValid()) {
        held.byEndMonth = static_cast<BYTE>(form.end.month());
        held.byEndDay = static_cast<BYTE>(form.end.day());
    }
    for (size_t k = 0; k < form.segments.size() && k < static_cast<size_t>(kSegments); ++k) {
        const SScheduleSegment& shown = form.segments[k];
        NET_DVR_OUTPUT_SCHEDULE& segment = held.struOutputSchedule[k];
        if (shown.state >= 0) {
            segment.byState = static_cast<BYTE>(shown.state);
        }
        if (shown.start.isValid()) {
            segment.byStartHour = static_cast<BYTE>(shown.start.hour());
            segment.byStartMinute = static_cast<BYTE>(shown.start.minute());
        }
        if (shown.end.isValid()) {
            segment.byEndHour = static_cast<BYTE>(shown.end.hour());
            segment.byEndMinute = static_cast<BYTE>(shown.end.minute());
        }
    }
}

SScheduleCheck OutputScheduleRules::Check(const SScheduleRule& form) {
    SScheduleCheck check;
    if (form.start.isValid() && form.end.isValid() && form.start > form.end) {
        check.refusal = EScheduleRefusal::DateOrder;
        check.message = ScheduleText("The start date can't be later than the end date.");
        return check;
    }
    for (size_t k = 0; k < form.segments.size(); ++k) {
        const SScheduleSegment& segment = form.segments[k];
        if (segment.start.isValid() && segment.end.isValid() && segment.start > segment.end) {
            check.refusal = EScheduleRefusal::SegmentOrder;
            check.segment = static_cast<int>(k);
            check.message = ScheduleText("The start time can't be later than the end time.");
            return check;
        }
    }
    // A segment from 00:00 to 00:00 is one the panel has not in use: it
    // switches nothing, so it stands in no order. The panel fills its unused
    // segments so, and a rule with one segment in use could else never be
    // kept.
    const SScheduleSegment* above = nullptr;
    for (size_t k = 0; k < form.segments.size(); ++k) {
        const SScheduleSegment& segment = form.segments[k];
        if (!segment.start.isValid() || !segment.end.isValid()) {
            continue;
        }
        if (segment.start == QTime(0, 0) && segment.end == QTime(0, 0)) {
            continue;
        }
        if (above != nullptr && segment.start < above->end) {
            check.refusal = EScheduleRefusal::SegmentOverlap;
            check.segment = static_cast<int>(k);
            check.message = ScheduleText("The start time can't be earlier than the end time of the last time segment.");
            return check;
        }
        above = &segment;
    }
    return check;
}

SScheduleOrder OutputScheduleRules::Order(const NET_DVR_OUTPUT_SCHEDULE_RULECFG& record, int rules, int year) {
    SScheduleOrder order;
    int previous = -1;
    QDate previousEnd;
    for (int rule = 0; rule < std::min(rules, kRules); ++rule) {
        const NET_DVR_ONE_OUTPUT_SCHEDULE_RULE& held = record.struOutputRule[rule];
        const QDate start = ScheduleDateOf(year, held.byStartMonth, held.byStartDay);
        const QDate end = ScheduleDateOf(year, held.byEndMonth, held.byEndDay);
        // A rule not in use (disabled, or its dates never set) switches
        // nothing, so it cannot overlap another.
        if (held.byEnable == 0 || !start.isValid() || !end.isValid()) {
            continue;
        }
        if (previous >= 0 && start <= previousEnd) {
            order.earlier = previous;
            order.later = rule;
            order.message = ScheduleText("The start date of rule %1 must be later than the end time of rule %2.")
                                .arg(rule + 1)
                                .arg(previous + 1);
            return order;
        }
        previous = rule;
        previousEnd = end;
    }
    return order;
}

QString OutputScheduleRules::SettingName() { return ScheduleText("Output schedule rule"); }

}  // namespace YKConfig
