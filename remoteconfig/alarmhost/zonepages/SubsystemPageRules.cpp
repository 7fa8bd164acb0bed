#include "zonepages/SubsystemPageRules.h"

#include <cstring>

#include <QCoreApplication>

#include "integrated/AlarmHostConverters.h"

namespace YKConfig {

namespace {

constexpr const char* kSubsystemRulesContext = "YKConfig::CSubsystemConfig";

QString SubsystemRulesText(const char* text) { return QCoreApplication::translate(kSubsystemRulesContext, text); }

}  // namespace

std::vector<SSubsystemEntry> SubsystemPageRules::SelectorEntries(const std::vector<std::string>& options) {
    std::vector<SSubsystemEntry> entries;
    for (const std::string& option : options) {
        if (option == "0xffffffff") {
            entries.push_back(
                {SubsystemRulesText(QT_TRANSLATE_NOOP("YKConfig::CSubsystemConfig", "All Subsystem")), kAllSubsystems});
        } else {
            const QString text = QString::fromStdString(option);
            entries.push_back({text, text.toInt()});
        }
    }
    return entries;
}

const MinMaxAttributeElement& SubsystemPageRules::DelayRange(const AlarmSubSystemPart1Config& ability, int field) {
    switch (field) {
        case kEnterDelay:
            return ability.enterDelayTime;
        case kExitDelay:
            return ability.exitDelayTime;
        default:
            return ability.sirenDelayTime;
    }
}

QString SubsystemPageRules::DelayHint(const AlarmSubSystemPart1Config& ability, int field) {
    const MinMaxAttributeElement& range = DelayRange(ability, field);
    const char* text = QT_TRANSLATE_NOOP("YKConfig::CSubsystemConfig", "Siren delay time range of %1s to %2s.");
    if (field == kEnterDelay) {
        text = QT_TRANSLATE_NOOP("YKConfig::CSubsystemConfig", "Enter Delay ranges from %1s to %2s.");
    } else if (field == kExitDelay) {
        text = QT_TRANSLATE_NOOP("YKConfig::CSubsystemConfig", "Exit Delay ranges from %1s to %2s.");
    }
    return SubsystemRulesText(text).arg(range.m_nMin).arg(range.m_nMax);
}

unsigned int SubsystemPageRules::DelayValue(const QString& text) {
    bool ok = false;
    const unsigned int value = text.trimmed().toUInt(&ok);
    return ok ? value : 0;
}

SDelayRefusal SubsystemPageRules::CheckDelays(const AlarmSubSystemPart1Config& ability, const SSubsystemForm& form,
                                              const bool shown[3]) {
    const QString* texts[3] = {&form.enterDelay, &form.exitDelay, &form.alarmDelay};
    for (int field = kEnterDelay; field <= kAlarmDelay; ++field) {
        if (!shown[field]) {
            continue;
        }
        const MinMaxAttributeElement& range = DelayRange(ability, field);
        const unsigned int value = DelayValue(*texts[field]);
        if (value < range.m_nMin || value > range.m_nMax) {
            return {field, DelayHint(ability, field)};
        }
    }
    return {};
}

SSubsystemForm SubsystemPageRules::FormOf(const NET_DVR_ALARMSUBSYSTEMPARAM& record) {
    SSubsystemForm form;
    form.enterDelay = QString::number(record.wEnterDelay);
    form.exitDelay = QString::number(record.wExitDelay);
    form.alarmDelay = QString::number(record.wDelayTime);
    form.hostageReport = record.byHostageReport != 0;
    form.enable = record.bySubsystemEnable != 0;
    form.keyToneArmDisarm = record.byKeyToneOfArmOrDisarm != 0;
    form.keyToneTest = record.byKeyToneOfManualTestReport != 0;
    form.publicSubsystem = record.byPublicAttributeEnable != 0;
    form.keyZoneArm = record.byKeyZoneArm != 0;
    form.keyZoneArmReport = record.byKeyZoneArmReport != 0;
    form.keyZoneDisarm = record.byKeyZoneDisarm != 0;
    form.keyZoneDisarmReport = record.byKeyZoneDisarmReport != 0;
    return form;
}

void SubsystemPageRules::StoreForm(NET_DVR_ALARMSUBSYSTEMPARAM& record, const SSubsystemForm& form) {
    // A field left as the record shows it keeps the panel's bytes: a switch
    // may be stored as any byte but 0, which the box shows as on.
    const SSubsystemForm shown = FormOf(record);
    const auto delay = [](WORD& field, const QString& text, const QString& was) {
        if (text != was) {
            field = static_cast<WORD>(DelayValue(text));
        }
    };
    const auto flag = [](BYTE& field, bool on, bool was) {
        if (on != was) {
            field = on ? 1 : 0;
        }
    };
    delay(record.wEnterDelay, form.enterDelay, shown.enterDelay);
    delay(record.wExitDelay, form.exitDelay, shown.exitDelay);
    delay(record.wDelayTime, form.alarmDelay, shown.alarmDelay);
    flag(record.byHostageReport, form.hostageReport, shown.hostageReport);
    flag(record.bySubsystemEnable, form.enable, shown.enable);
    flag(record.byKeyToneOfArmOrDisarm, form.keyToneArmDisarm, shown.keyToneArmDisarm);
    flag(record.byKeyToneOfManualTestReport, form.keyToneTest, shown.keyToneTest);
    flag(record.byPublicAttributeEnable, form.publicSubsystem, shown.publicSubsystem);
    flag(record.byKeyZoneArm, form.keyZoneArm, shown.keyZoneArm);
    flag(record.byKeyZoneArmReport, form.keyZoneArmReport, shown.keyZoneArmReport);
    flag(record.byKeyZoneDisarm, form.keyZoneDisarm, shown.keyZoneDisarm);
    flag(record.byKeyZoneDisarmReport, form.keyZoneDisarmReport, shown.keyZoneDisarmReport);
}

std::vector<int> SubsystemPageRules::LinkedSubsystems(const NET_DVR_ALARMSUBSYSTEMPARAM& record, int subsystemCount) {
    std::vector<int> linked;
    const int bits = subsystemCount < 32 ? subsystemCount : 32;
    for (int i = 0; i < bits; ++i) {
        if ((record.dwJointSubSystem >> i) & 1u) {
            linked.push_back(i + 1);
        }
    }
    return linked;
}

std::vector<bool> SubsystemPageRules::MaskFlags(const unsigned char* mask, unsigned int length, unsigned int count) {
    std::vector<bool> flags(count, false);
    ByteArrToBoolVector(flags, count, const_cast<unsigned char*>(mask), length);
    return flags;
}

bool SubsystemPageRules::StoreMaskFlags(unsigned char* mask, unsigned int length, std::vector<bool>& flags) {
    return BoolVectorToByteArr(mask, length, flags) != 0;
}

std::vector<bool> SubsystemPageRules::LinkWordFlags(DWORD word, int count) {
    unsigned char bytes[sizeof(DWORD)];
    std::memcpy(bytes, &word, sizeof(bytes));
    return MaskFlags(bytes, sizeof(bytes), count > 0 ? static_cast<unsigned int>(count) : 0u);
}

DWORD SubsystemPageRules::StoreLinkWordFlags(DWORD word, std::vector<bool>& flags) {
    unsigned char bytes[sizeof(DWORD)];
    std::memcpy(bytes, &word, sizeof(bytes));
    StoreMaskFlags(bytes, sizeof(bytes), flags);
    std::memcpy(&word, bytes, sizeof(bytes));
    return word;
}

bool SubsystemPageRules::ZoneMembersChanged(const NET_DVR_SUBSYSTEM_PARAM_EX& before,
                                            const NET_DVR_SUBSYSTEM_PARAM_EX& after) {
    return std::memcmp(before.byJointZone, after.byJointZone, sizeof(before.byJointZone)) != 0;
}

void SubsystemPageRules::MarkStale(std::map<int, int>& subsystemFlags, std::map<int, int>& zoneFlags) {
    for (auto& flag : subsystemFlags) {
        flag.second = 1;
    }
    for (auto& flag : zoneFlags) {
        flag.second = 1;
    }
}

SPagingState SubsystemPageRules::PagingState(int currentPage, int pageCount) {
    const int pages = pageCount > 1 ? pageCount : 1;
    const int shown = currentPage > 0 ? currentPage : 0;
    SPagingState state;
    state.label = QStringLiteral("%1/%2").arg(shown + 1).arg(pages);
    state.previousEnabled = shown != 0;
    state.nextEnabled = shown != pages - 1;
    return state;
}

void CPublicSubsystemRecord::Save(int subsystem, const NET_DVR_ALARMSUBSYSTEMPARAM& record, int subsystemCount) {
    if (record.byPublicAttributeEnable == 1) {
        m_linked[subsystem] = SubsystemPageRules::LinkedSubsystems(record, subsystemCount);
    } else {
        m_linked.erase(subsystem);
    }
}

bool CPublicSubsystemRecord::IsBeLinked(int subsystem) const {
    if (IsPublic(subsystem)) {
        return false;
    }
    for (const auto& entry : m_linked) {
        for (int linked : entry.second) {
            if (linked == subsystem) {
                return true;
            }
        }
    }
    return false;
}

}  // namespace YKConfig
