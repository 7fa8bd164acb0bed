#ifndef YK_CONFIG_PAGES_ALARM_CEVENTEXCEPTIONRULES_H
#define YK_CONFIG_PAGES_ALARM_CEVENTEXCEPTIONRULES_H

#include <QString>

#include <set>
#include <vector>

#include "EventAbility.h"
#include "XRNetSDK.h"
#include "event/CEventLinkageRules.h"

namespace YKConfig {

// The exception page without widgets: which exception kinds a device
// offers, what one kind's entry shows and what a store writes back into
// the device's exception handling, where the action boxes go, and the rows
// of the output table. The record is the device's: every byte the page
// does not name passes through untouched.
class CEventExceptionRules {
public:
    CEventExceptionRules() = delete;

    typedef CEventLinkageRules::EBox EBox;
    typedef CEventLinkageRules::BoxStates BoxStates;
    typedef CEventLinkageRules::SRow SRow;

    static constexpr int kEntries = NET_DVR_MAX_EXCEPTIONNUM_V40;
    static constexpr int kListSlots = NET_DVR_MAX_EXCEPTION_ALARMOUT;
    // A device with these codes offers three kinds whatever it says; one
    // with the other lacks the array kind when it sends no list.
    static constexpr int kThreeKindDevice = 200;
    static constexpr int kNoArrayDevice = 3;
    // The resolution mismatch row carries its long label as a tooltip.
    static constexpr DWORD kResolutionMismatch = 9;

    struct SKind {
        DWORD value;  // the entry's index in the record
        const char* token;
        const char* label;
    };
    // Every kind the page knows, in its list order.
    static const std::vector<SKind>& Kinds();
    // The kinds to offer: exactly three for the device code 200; the
    // capability's list in table order when the element is supported and
    // names any; otherwise all, without the array kind for code 3.
    static std::vector<SKind> Offered(int deviceType, const ExceptionAlarm& element);
    static QString Label(const SKind& kind);

    // A network or address conflict cannot reach the centre: its box is
    // greyed, but its stored bit is kept through a store.
    static bool CenterEnabled(DWORD kind) { return kind != 2 && kind != 3; }

    // The five boxes of the page, with their bits (audio 1 to wireless 5).
    static const CEventLinkageRules::BitTable& Bits();

    // The action grid: centre, audio, e-mail and wireless light, two a
    // row in that order from the capability's tokens; without tokens the
    // form's places with all shown.
    static std::vector<CEventLinkageRules::SPlace> PlaceBoxes(const EventAbility& ability);
    // Whether the alarm output section is shown: always without a token
    // list, else when it names "alarmout".
    static bool AlarmOutShown(const EventAbility& ability);

    struct SShown {
        BoxStates boxes;
        std::set<int> outputs;
    };
    // One kind's entry as the page shows it: its boxes, and the outputs of
    // its list up to the first -1 or the device's bound. A bound past the
    // list's slots reads only the slots.
    static SShown Show(const NET_DVR_EXCEPTION_V40& record, DWORD kind);
    // The kind's word rebuilt from the boxes (bits the page has no box for
    // come back 0), its whole list -1 and then the outputs in order, each
    // once. The bound and everything else stay as they were.
    static void Store(NET_DVR_EXCEPTION_V40& record, DWORD kind, const BoxStates& boxes,
                      const std::vector<int>& outputs);
    // As Store, for what the operator changed from what the page showed of
    // the kind (`shownBoxes`, `shownOutputs`): the word when a box changed,
    // the list when an output did; the other keeps the device's bytes, also
    // bits the page has no box for.
    static void Store(NET_DVR_EXCEPTION_V40& record, DWORD kind, const BoxStates& boxes,
                      const std::vector<int>& outputs, const BoxStates& shownBoxes,
                      const std::vector<int>& shownOutputs);

    // The output table: an alarm-I/O-group device's numbered outputs (at
    // most 96); otherwise the local outputs the device filled, then, when
    // the first IP group could be read, the IP outputs named by the first
    // group that names them. `localRows` says how many rows are local.
    static std::vector<SRow> OutputRows(int deviceType, int groupDeviceOutputs, const NET_DVR_ALARMOUTCFG_V30* locals,
                                        size_t localCount, const NET_DVR_IPALARMOUTCFG_V40& ipOutputs,
                                        const std::vector<const NET_DVR_IPPARACFG_V40*>& groups, int* localRows);
};

}  // namespace YKConfig

#endif
