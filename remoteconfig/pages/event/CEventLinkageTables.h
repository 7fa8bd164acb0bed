#ifndef YK_CONFIG_PAGES_EVENT_CEVENTLINKAGETABLES_H
#define YK_CONFIG_PAGES_EVENT_CEVENTLINKAGETABLES_H

#include <QString>

#include <functional>
#include <set>
#include <vector>

#include "XRNetSDK.h"
#include "event/CEventGroupLinkageRules.h"
#include "event/CEventLinkageRules.h"

namespace YKConfig {

class CDevConfigUnify;
class CTableView;

// The alarm-output and record-channel tables every event page carries: the
// output rows as the device names them, and the one-column check tables the
// rows go into and the ticks come out of. Each row keeps its number under
// kNumberRole, so what is read back never depends on the order shown.
class CEventLinkageTables {
public:
    CEventLinkageTables() = delete;

    using SRow = CEventLinkageRules::SRow;
    static constexpr int kNumberRole = 32;

    // The local outputs the device fills (config 13), then the IP outputs of
    // the older table (config 19) named through the IP parameters (27). Both
    // IP records or neither: a table without its names lists nothing.
    static std::vector<SRow> LocalAndIpOutputRows(CDevConfigUnify& hub, int deviceType);
    // The same, but an alarm-I/O-group device lists its own "A->n" outputs.
    static std::vector<SRow> OutputRows(CDevConfigUnify& hub, int deviceType);
    // An alarm-I/O-group device its "A->n" outputs; others the local outputs,
    // then the large IP output table (config 21) named by the IP channel
    // groups (8223), no more groups than the device's channels fill. A group
    // that cannot be read names none of its outputs; `unread` is called at
    // the first such group and never again in this read. A local output
    // list that cannot be read lists none of them; `outputsUnread` is
    // called then.
    static std::vector<SRow> GroupedOutputRows(CDevConfigUnify& hub, int deviceType,
                                               const std::function<void()>& unread = {},
                                               const std::function<void()>& outputsUnread = {});

    // The batch pages' record channels (RecordRowsOfDevice) of the device
    // settings (config 8); none when they cannot be read. A device without IP
    // channels refuses their parameters (27): its analog channels still count.
    static std::vector<SRow> DeviceRecordRows(CDevConfigUnify& hub);

    // The type the device settings (config 8) name; the hub's own when they
    // cannot be read.
    static int DeviceType(CDevConfigUnify& hub);

    // An empty one-column table under its header, the header box unticked.
    static void Reset(CTableView* table, const QString& header);
    // The table cleared and the rows added, each ticked when its number is
    // among the marks.
    static void Fill(CTableView* table, const std::vector<SRow>& rows, const std::set<int>& marks);
    // Rows whose number is among the ids ticked; the others left as they are.
    static void Mark(CTableView* table, const std::set<DWORD>& ids);
    // The numbers of the ticked rows, in the table's order.
    static std::vector<int> Checked(const CTableView* table);
    // Every row with its number and whether it is ticked.
    static std::vector<CEventGroupLinkageRules::SRow> States(const CTableView* table);
};

}  // namespace YKConfig

#endif  // YK_CONFIG_PAGES_EVENT_CEVENTLINKAGETABLES_H
