#ifndef YK_CONFIG_ALARMHOST_WINDOWS_ALARMHOSTPAGEROWS_H
#define YK_CONFIG_ALARMHOST_WINDOWS_ALARMHOSTPAGEROWS_H

#include <map>
#include <optional>
#include <vector>

#include "DeviceConfig/HostedPageTable.h"
#include "windows/AlarmHostPageRules.h"

namespace YKConfig {

class CDevConfigUnify;

// The three alarm panel windows, each a family of the page table.
enum class EAlarmHostWindow { Config, Operation, Status };

// One entry of a panel window's tree as its place in the page table says:
// what shows above its page, when the panel offers it and which row of the
// table makes its page. Entries are keyed by entry id, group x 100 + item.
struct SAlarmHostPageRow {
    // The header title, untranslated, in the context "QObject"; null for an
    // entry without header.
    const char* header = nullptr;
    EAlarmHostRule rule = EAlarmHostRule::Always;
    // The page table's row of the entry's page; none for an entry the panel
    // may list without a page of its own.
    std::optional<EHostedPage> page;
};

using AlarmHostPageTable = std::map<int, SAlarmHostPageRow>;

// The entries of one window's tree, read afresh from the page table: the
// places its family holds in the rows, and those beside the rows.
AlarmHostPageTable AlarmHostPageRows(EAlarmHostWindow window);
EHostFamily AlarmHostFamily(EAlarmHostWindow window);

// What the rules read of the hub for an entry: its documents and counts
// and, in the configuration window, the device reads a few entries make
// (asked only when the entry's rule needs them). Without a hub or without
// its counts object (the hub never bound to the panel) `hasCounts` is
// false and every entry reads hidden.
SAlarmHostInputs AlarmHostInputsOf(CDevConfigUnify* hub, EAlarmHostWindow window, int group, int item);

// Makes the rows of the panel's own pages and places every entry of the
// three windows: in its page's row, or in `unhosted` when it has no page.
void PlaceAlarmHostPages(std::map<EHostedPage, SHostedPageRow>& rows, std::vector<SPagePlace>& unhosted);

}  // namespace YKConfig

#endif
