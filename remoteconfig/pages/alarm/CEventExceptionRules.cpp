#include "alarm/CEventExceptionRules.h"

#include <QCoreApplication>

#include <algorithm>
#include <cstring>
#include <memory>

#include "DeviceTypePredicates.h"

namespace YKConfig {

namespace {

// An alarm host keeps 32 local and 64 extended outputs.
constexpr int kExceptionGroupDeviceRows = 96;
constexpr DWORD kExceptionListEnd = 0xFFFFFFFF;

bool ExceptionListed(const OptElement& list, const char* token) {
    return std::find(list.m_options.begin(), list.m_options.end(), std::string(token)) != list.m_options.end();
}

}  // namespace

const std::vector<CEventExceptionRules::SKind>& CEventExceptionRules::Kinds() {
    static const std::vector<SKind> kinds{
        {0, "diskFull", QT_TRANSLATE_NOOP("YKConfig::CEventException", "HDD Full")},
        {1, "diskError", QT_TRANSLATE_NOOP("YKConfig::CEventException", "HDD Fault")},
        {2, "nicBroken", QT_TRANSLATE_NOOP("YKConfig::CEventException", "Network Broken")},
        {3, "ipConflict", QT_TRANSLATE_NOOP("YKConfig::CEventException", "IP Address Conflict")},
        {4, "illAccess", QT_TRANSLATE_NOOP("YKConfig::CEventException", "Illegal Access")},
        {5, "videoMismatch", QT_TRANSLATE_NOOP("YKConfig::CEventException", "Video Out Standard Mismatch")},
        {6, "badVideo", QT_TRANSLATE_NOOP("YKConfig::CEventException", "Video Signal Exception")},
        {7, "recordingFailure", QT_TRANSLATE_NOOP("YKConfig::CEventException", "Record | Capture Exception")},
        {8, "raid", QT_TRANSLATE_NOOP("YKConfig::CEventException", "Array Exception")},
        {9, "resolutionMismatch",
         QT_TRANSLATE_NOOP("YKConfig::CEventException", "Input/recording resolution mismatch")},
        {11, "spareException", QT_TRANSLATE_NOOP("YKConfig::CEventException", "Set Spare Exception")},
        {15, "POEPoweException", QT_TRANSLATE_NOOP("YKConfig::CEventException", "POE Power Exception")},
    };
    return kinds;
}

std::vector<CEventExceptionRules::SKind> CEventExceptionRules::Offered(int deviceType, const ExceptionAlarm& element) {
    std::vector<SKind> offered;
    if (deviceType == kThreeKindDevice) {
        for (const SKind& kind : Kinds()) {
            if (kind.value == 1 || kind.value == 2 || kind.value == 4) {
                offered.push_back(kind);
            }
        }
        return offered;
    }
    const bool listed = element.m_bCapable && !element.exceptionType.m_options.empty();
    for (const SKind& kind : Kinds()) {
        if (listed ? ExceptionListed(element.exceptionType, kind.token)
                   : !(kind.value == 8 && deviceType == kNoArrayDevice)) {
            offered.push_back(kind);
        }
    }
    return offered;
}

QString CEventExceptionRules::Label(const SKind& kind) {
    return QCoreApplication::translate("YKConfig::CEventException", kind.label);
}

const CEventLinkageRules::BitTable& CEventExceptionRules::Bits() {
    static const CEventLinkageRules::BitTable table{
        {EBox::Audio, 1}, {EBox::Center, 2}, {EBox::AlarmOut, 3}, {EBox::Email, 4}, {EBox::Wireless, 5}};
    return table;
}

std::vector<CEventLinkageRules::SPlace> CEventExceptionRules::PlaceBoxes(const EventAbility& ability) {
    using EShow = CEventLinkageRules::EShow;
    CEventLinkageRules::SLayout layout;
    layout.rows = {{EBox::Center, "center", {0, 0}, EShow::Show},
                   {EBox::Audio, "audio", {0, 1}, EShow::Show},
                   {EBox::Email, "picture", {2, 0}, EShow::Show},
                   {EBox::Wireless, "wirelesslight", {2, 1}, EShow::Show}};
    layout.startRow = 0;
    layout.columns = CEventLinkageRules::kExceptionColumns;
    OptElement none;
    const bool listed = ability.m_bCapable && CEventLinkageRules::HasTokens(ability.exceptionAlarm.alarmHandleType);
    return CEventLinkageRules::Place(layout, listed ? ability.exceptionAlarm.alarmHandleType : none);
}

bool CEventExceptionRules::AlarmOutShown(const EventAbility& ability) {
    const OptElement& tokens = ability.exceptionAlarm.alarmHandleType;
    if (!ability.m_bCapable || !CEventLinkageRules::HasTokens(tokens)) {
        return true;
    }
    return ExceptionListed(tokens, "alarmout");
}

CEventExceptionRules::SShown CEventExceptionRules::Show(const NET_DVR_EXCEPTION_V40& record, DWORD kind) {
    SShown shown;
    if (kind >= static_cast<DWORD>(kEntries)) {
        shown.boxes = CEventLinkageRules::BoxesOf(0, Bits());
        return shown;
    }
    const NET_DVR_HANDLEEXCEPTION_V41& entry = record.struExceptionHandle[kind];
    shown.boxes = CEventLinkageRules::BoxesOf(entry.dwHandleType, Bits());
    // The bound is the device's word: it never reaches past the slots.
    const DWORD stored = entry.dwMaxRelAlarmOutChanNum;
    const DWORD bound = std::min<DWORD>(stored, static_cast<DWORD>(kListSlots));
    for (DWORD slot = 0; slot < bound; ++slot) {
        const DWORD index = entry.dwRelAlarmOut[slot];
        if (index == kExceptionListEnd) {
            break;
        }
        if (index < static_cast<DWORD>(kListSlots)) {
            shown.outputs.insert(static_cast<int>(index));
        }
    }
    return shown;
}

void CEventExceptionRules::Store(NET_DVR_EXCEPTION_V40& record, DWORD kind, const BoxStates& boxes,
                                 const std::vector<int>& outputs) {
    if (kind >= static_cast<DWORD>(kEntries)) {
        return;
    }
    NET_DVR_HANDLEEXCEPTION_V41& entry = record.struExceptionHandle[kind];
    entry.dwHandleType = CEventLinkageRules::WordOf(boxes, Bits());
    std::fill(std::begin(entry.dwRelAlarmOut), std::end(entry.dwRelAlarmOut), kExceptionListEnd);
    std::set<int> stored;
    size_t next = 0;
    for (const int index : outputs) {
        if (next >= static_cast<size_t>(kListSlots)) {
            break;
        }
        if (index < 0 || !stored.insert(index).second) {
            continue;
        }
        entry.dwRelAlarmOut[next++] = static_cast<DWORD>(index);
    }
}

void CEventExceptionRules::Store(NET_DVR_EXCEPTION_V40& record, DWORD kind, const BoxStates& boxes,
                                 const std::vector<int>& outputs, const BoxStates& shownBoxes,
                                 const std::vector<int>& shownOutputs) {
    if (kind >= static_cast<DWORD>(kEntries)) {
        return;
    }
    // The entry alone, off the stack: the record is half a megabyte.
    const auto before = std::make_unique<NET_DVR_HANDLEEXCEPTION_V41>();
    std::memcpy(before.get(), &record.struExceptionHandle[kind], sizeof(NET_DVR_HANDLEEXCEPTION_V41));
    Store(record, kind, boxes, outputs);
    NET_DVR_HANDLEEXCEPTION_V41& entry = record.struExceptionHandle[kind];
    if (boxes == shownBoxes) {
        entry.dwHandleType = before->dwHandleType;
    }
    if (outputs == shownOutputs) {
        std::memcpy(entry.dwRelAlarmOut, before->dwRelAlarmOut, sizeof(entry.dwRelAlarmOut));
    }
}

std::vector<CEventExceptionRules::SRow> CEventExceptionRules::OutputRows(
    int deviceType, int groupDeviceOutputs, const NET_DVR_ALARMOUTCFG_V30* locals, size_t localCount,
    const NET_DVR_IPALARMOUTCFG_V40& ipOutputs, const std::vector<const NET_DVR_IPPARACFG_V40*>& groups,
    int* localRows) {
    std::vector<SRow> rows;
    if (IsAlarmIOGroupDevice(deviceType)) {
        rows = CEventLinkageRules::IoGroupRows(std::max(0, std::min(groupDeviceOutputs, kExceptionGroupDeviceRows)));
        if (localRows != nullptr) {
            *localRows = static_cast<int>(rows.size());
        }
        return rows;
    }
    rows = CEventLinkageRules::LocalOutputRows(locals, localCount);
    if (localRows != nullptr) {
        *localRows = static_cast<int>(rows.size());
    }
    // Without the first group the IP outputs cannot be named or trusted.
    if (!groups.empty() && groups.front() != nullptr) {
        const std::vector<SRow> ip = CEventLinkageRules::IpOutputRows(ipOutputs, groups, false);
        rows.insert(rows.end(), ip.begin(), ip.end());
    }
    return rows;
}

}  // namespace YKConfig
