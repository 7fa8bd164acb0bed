#ifndef YK_CONFIG_PAGES_IPC_CPAGEDCHANNELLIST_H
#define YK_CONFIG_PAGES_IPC_CPAGEDCHANNELLIST_H

#include <functional>
#include <memory>
#include <vector>

#include "RecordSlot.h"
#include "XRNetSDK.h"

class QSpinBox;
class QWidget;

namespace YKConfig {

class CPageContext;
class CTableView;
class ConfigWithDevThread;

// The IP list of a recorder of the paged type: a background reader collects
// its groups one by one, their channels join the found list as they arrive,
// and the list shows one page of 64 of them at a time, chosen in the page
// box. Rows arrive while the page's dialogs are open.
class CPagedChannelList {
public:
    // What the list works over: the page's list and page box, the object
    // the reader's reports are delivered to, the page's context and its
    // group slots, and the page's emptying of its list.
    struct SHost {
        CTableView* list = nullptr;
        QSpinBox* pageBox = nullptr;
        QWidget* receiver = nullptr;
        const CPageContext* context = nullptr;
        std::function<CRecordSlot<IPPramWithGroupConfig>&(int group)> group;
        std::function<void()> clearList;
    };

    explicit CPagedChannelList(SHost host);
    ~CPagedChannelList();
    CPagedChannelList(const CPagedChannelList&) = delete;
    CPagedChannelList& operator=(const CPagedChannelList&) = delete;

    // A fill anew: page 1 of nothing found, and with group 0 read the
    // reader started on the groups it lists.
    void Start(const NET_DVR_IPPARACFG_V40& group0, bool groupRead);
    // A group the reader read (state 0) or failed.
    void OnGroup(int state, int group);
    // Shows page `page` (from 1) of the found channels.
    void ShowPage(int page);
    void ForgetFound() { m_foundChannels.clear(); }
    // A new login: nothing found, nothing still awaited, the reader stopped.
    void Reset();
    // Stops the reader and waits for it: nothing it finds later arrives.
    void Stop();

    const std::vector<int>& FoundChannels() const { return m_foundChannels; }
    ConfigWithDevThread* Reader() const { return m_reader.get(); }

private:
    void AddRow(int index, const NET_DVR_IPPARACFG_V40& group, const NET_DVR_CHAN_GROUP_RECORD_STATUS* status);

    SHost m_host;
    bool m_settingPageBox = false;
    std::vector<int> m_foundChannels;
    std::vector<bool> m_groupsArrived;
    std::unique_ptr<ConfigWithDevThread> m_reader;
};

}  // namespace YKConfig

#endif
