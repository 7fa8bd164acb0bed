#ifndef YK_CONFIG_PAGES_IPC_IPCUPGRADERULES_H
#define YK_CONFIG_PAGES_IPC_IPCUPGRADERULES_H

#include <QByteArray>
#include <QString>

#include <map>
#include <string>
#include <vector>

#include "XRNetSDK.h"

namespace YKConfig {

// What the IP camera firmware upgrade decides, without widgets: which IP
// channels the groups list, the limit of 64 ticked rows, the request, the
// result lines of a final state and the captions. Texts are translated in
// the dialog's context.
class IpcUpgradeRules {
public:
    IpcUpgradeRules() = delete;

    static constexpr int kMaxTicked = 64;
    static constexpr int kRequestSize = 4868;
    static constexpr int kBlockSize = 72;
    static constexpr int kChannelInBlock = 36;
    static constexpr int kPathOffset = 4608;
    static constexpr int kPathBytes = 260;  // terminator included
    static constexpr int kRecordSize = 6656;
    static constexpr int kEntrySize = 104;
    static constexpr int kCodeInEntry = 72;

    static constexpr unsigned int kStateSucceeded = 1000;
    static constexpr unsigned int kStateRunning = 1001;
    static constexpr unsigned int kStateFailed = 1002;
    static constexpr unsigned int kStateException = 1003;
    static constexpr int kCodeException = 1003;

    struct Row {
        int ordinal = 0;  // full index + 1
        int channel = 0;  // the channel number on the recorder
    };
    // The channels the groups list, in group and position order. The group
    // count of group 0's record bounds the walk over the groups the map
    // holds; it never makes one up.
    static std::vector<Row> ListedRows(const std::map<int, NET_DVR_IPPARACFG_V40>& groups);
    static int StartChannel(const std::map<int, NET_DVR_IPPARACFG_V40>& groups);
    // "IP Camera 01" in the list, "IP Camera 1" in the results.
    static QString ListName(int ordinal);
    static QString ResultName(int ordinal);

    // The tick limit, as the table's check states change. The handlers run
    // only once the listing reached 64 ticked rows.
    struct Ticks {
        std::vector<bool> ticked;
        int count = 0;
    };
    // The rows as listed: the first 64 ticked.
    static Ticks Listed(int rows);
    static bool LimitApplies(const Ticks& listed) { return listed.count >= kMaxTicked; }
    // The header's new state: 0 all unticked (the table did it), 2 all
    // ticked, of which the first 64 stay; any other state changes nothing.
    static void Header(Ticks& ticks, int state);
    // Row `row` was ticked or unticked by the operator; the row unticked in
    // return, or -1.
    static int RowChanged(Ticks& ticks, int row, bool ticked);

    enum class Path { Ok, Empty, TooLong };
    // `path` trimmed, and its bytes in the local code page: the request holds
    // 259 of them, and a cut path would name another file.
    static Path CheckPath(const QString& path, const std::string& encoded);
    static QString PathTip(Path verdict);
    static QString NoChannelTip();

    // The request: the first 64 channels in blocks from the top, then the
    // encoded path (already checked) zero-terminated and zero-padded.
    static QByteArray Request(const std::string& encoded, const std::vector<int>& channels);
    // The channels of a request's non-empty blocks, in order.
    static std::vector<int> RequestChannels(const QByteArray& request);

    struct ResultLine {
        QString name;
        QString text;
    };
    // The lines of a final state: 1000 every requested channel succeeded,
    // 1003 every one met the exception, 1002 one per non-empty entry of the
    // record (shorter records read as zero-filled). Others: none.
    static std::vector<ResultLine> ResultLines(unsigned int state, const QByteArray& request, const QByteArray& record,
                                               int startChannel);
    static QString GetUpgradeErrorInfo(int code);

    // A refused start: the caption and the box, by the SDK's error.
    static QString RefusedCaption(unsigned int error);
    static QString RefusedBox(unsigned int error);
    // The caption a state sets; empty for a state the dialog drops.
    static QString StateCaption(unsigned int state);
    static bool IsFinal(unsigned int state);
    static QString StartCaption();
    static QString StopCaption();
};

}  // namespace YKConfig

#endif
