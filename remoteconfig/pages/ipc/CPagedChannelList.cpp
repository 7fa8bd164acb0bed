#include "ipc/CPagedChannelList.h"

#include <algorithm>
#include <new>
#include <utility>

#include <QList>
#include <QSpinBox>
#include <QWidget>

#include "CDevConfigUnify.h"
#include "CPageContext.h"
#include "ConfigWithDevThread.h"
#include "Public/Table/CTableView.h"
#include "YKRemOutputDebug.h"
#include "ipc/IPChannelPageRules.h"

namespace YKConfig {

namespace {

// What an unread group shows: no channel.
const NET_DVR_IPPARACFG_V40 kPagedNoGroup{};

}  // namespace

CPagedChannelList::CPagedChannelList(SHost host) : m_host(std::move(host)) {}

CPagedChannelList::~CPagedChannelList() { Stop(); }

void CPagedChannelList::Start(const NET_DVR_IPPARACFG_V40& group0, bool groupRead) {
    // The reset of the page box is no page change.
    m_settingPageBox = true;
    m_host.pageBox->setRange(1, 1);
    m_host.pageBox->setValue(1);
    m_settingPageBox = false;
    m_foundChannels.clear();

    const int groups = groupRead ? IPChannelPageRules::GroupCount(group0) : 0;
    m_groupsArrived.assign(static_cast<size_t>(groups), false);
    if (!groupRead) {
        return;
    }
    if (m_reader == nullptr) {
        m_reader.reset(new (std::nothrow) ConfigWithDevThread());
        if (m_reader == nullptr) {
            m_host.context->SetLastError(0, 1);
            return;
        }
        m_reader->SetConfigUnify(m_host.context->Hub());
        QObject::connect(m_reader.get(), &ConfigWithDevThread::ConfigWithDevByChannel, m_host.receiver,
                         [this](int state, int group) { OnGroup(state, group); });
    }
    QList<int> numbers;
    for (int group = 0; group < groups; ++group) {
        numbers.append(group);
    }
    m_reader->ReadRecords<IPPramWithGroupConfig>(numbers);
}

void CPagedChannelList::AddRow(int index, const NET_DVR_IPPARACFG_V40& group,
                               const NET_DVR_CHAN_GROUP_RECORD_STATUS* status) {
    CTableView* ip = m_host.list;
    const int at = ip->AddBottomLevelItem();
    ip->SetText(at, 0, IPChannelPageRules::OnlineText(IPChannelPageRules::Online(group, index)));
    ip->SetText(at, 1, IPChannelPageRules::CameraName(index));
    ip->SetUserDefineData(at, 0, index, Qt::UserRole);
    // A status that could not be read shows nothing rather than a state.
    if (status != nullptr) {
        ip->SetText(at, 2,
                    IPChannelPageRules::RecordStateText(
                        IPChannelPageRules::RecordState(*status, index % IPChannelPageRules::kGroupChannels)));
    }
}

void CPagedChannelList::OnGroup(int state, int group) {
    // A group of an earlier fill that was still queued, or one shown already.
    if (group < 0 || static_cast<size_t>(group) >= m_groupsArrived.size() ||
        m_groupsArrived[static_cast<size_t>(group)]) {
        return;
    }
    m_groupsArrived[static_cast<size_t>(group)] = true;
    if (state != 0) {
        YK_REM_OutputDebug(YK_REM_LOG_ERROR, "YK_REM Get CVR channel Faild, Group No is %d", group);
        return;
    }
    CDevConfigUnify* hub = m_host.context->Hub();
    if (hub == nullptr) {
        return;
    }
    CRecordSlot<ChannelStatusConfig> status(hub, group);
    const bool statusRead = status.Read().ok();
    CRecordSlot<IPPramWithGroupConfig>& slot = m_host.group(group);
    if (!slot.Read().ok()) {
        return;
    }
    const NET_DVR_IPPARACFG_V40& record = slot.Get();
    for (const IPChannelPageRules::SIPRow& row :
         IPChannelPageRules::GroupRows(record, group, IPChannelPageRules::PagedEntries(record))) {
        m_foundChannels.push_back(row.index);
        if (m_host.list->GetRowCount() < IPChannelPageRules::kGroupChannels) {
            AddRow(row.index, record, statusRead ? &status.Get() : nullptr);
        }
    }
    QSpinBox* page = m_host.pageBox;
    if (m_foundChannels.size() > static_cast<size_t>(page->maximum()) * IPChannelPageRules::kGroupChannels) {
        page->setMaximum(page->maximum() + 1);
    }
}

void CPagedChannelList::ShowPage(int page) {
    if (m_settingPageBox) {
        return;
    }
    CDevConfigUnify* hub = m_host.context->Hub();
    const size_t first = static_cast<size_t>(std::max(page - 1, 0)) * IPChannelPageRules::kGroupChannels;
    if (hub == nullptr || first > m_foundChannels.size()) {
        return;
    }
    m_host.clearList();
    CTableView* ip = m_host.list;
    for (size_t j = first; j < m_foundChannels.size() && ip->GetRowCount() < IPChannelPageRules::kGroupChannels; ++j) {
        const int index = m_foundChannels[j];
        const int number = index / IPChannelPageRules::kGroupChannels;
        CRecordSlot<ChannelStatusConfig> status(hub, number);
        const bool statusRead = status.Read().ok();
        CRecordSlot<IPPramWithGroupConfig>& slot = m_host.group(number);
        const bool groupRead = slot.Read().ok();
        AddRow(index, groupRead ? slot.Get() : kPagedNoGroup, statusRead ? &status.Get() : nullptr);
    }
}

void CPagedChannelList::Reset() {
    m_foundChannels.clear();
    m_groupsArrived.clear();
    if (m_reader != nullptr) {
        m_reader->ExceptionStopByUser();
    }
}

// The reader works through the hub: it is stopped and waited for, and
// nothing it found after this reaches the page.
void CPagedChannelList::Stop() {
    if (m_reader != nullptr) {
        QObject::disconnect(m_reader.get(), nullptr, m_host.receiver, nullptr);
        m_reader->ExceptionStopByUser();
        m_reader->wait();
        m_reader.reset();
    }
}

}  // namespace YKConfig
