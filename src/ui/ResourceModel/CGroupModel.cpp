#include "ResourceModel/CGroupModel.h"

#include <QThread>
#include <QTreeView>

#include <algorithm>

#include "InfoMgr/GroupMgr/CGroupMgr.h"
#include "PreviewEx/CWorkStateMgr.h"
#include "Public/CHandleException.h"
#include "Public/CSingleton.h"
#include "Public/GuiTextCodec.h"
#include "Zul.h"

using Kelo7310::CGroup;
using Kelo7310::CGroupMgr;
using Kelo7310::CHandle;
using Kelo7310::CObserableGroup;
using Kelo7310::CObserableGroupMgr;
using Kelo7310::CObservableStream;
using Kelo7310::CStream;

namespace {

// Named inside the model, so the row text of a camera or group that goes
// meanwhile is simply left unset.
void SetNameOf(QStandardItem* item, const std::string& name) {
    const QString text = qKelo7310::ConvertToUnicode(name.c_str(), false);
    item->setText(text);
    item->setToolTip(text);
}

}  // namespace

QIcon CGroupModel::Icon(IconKind kind) {
    // Made once and never destroyed: a resource icon reads its picture when
    // made, which a site of thousands of cameras would otherwise pay per row,
    // and the pictures must outlive the application object at exit.
    static const QIcon* const icons = new QIcon[4]{
        QIcon(QStringLiteral(":/images/public/TreeView/camera.png")),
        QIcon(QStringLiteral(":/images/public/TreeView/camera_dis.png")),
        QIcon(QStringLiteral(":/images/eMap/mark.png")),
        QIcon(QStringLiteral(":images/Import/GroupList/group.png")),
    };
    return icons[kind];
}

void CGroupModel::SetItemIcon(QStandardItem* item, const QIcon& icon) {
    if (item->icon().cacheKey() != icon.cacheKey()) {
        item->setIcon(icon);
    }
}

bool CGroupModel::IsChannelEnabled(const CHandle<CStream>& stream) {
    try {
        const CHandle<Kelo7310::CChannel> channel = stream->GetChannelHandle();
        return !channel.Empty() && channel->IsEnabled();
    } catch (const Kelo7310::CHandleException&) {
        return false;
    }
}

CGroupModel::CGroupModel(QTreeView* parent) : QStandardItemModel(parent) {
    connect(this, &CGroupModel::SignalGroupEvent, this, &CGroupModel::OnGroupEvent);
    connect(this, &CGroupModel::SignalStreamEvent, this, &CGroupModel::OnStreamEvent);
    connect(this, &CGroupModel::SignalGroupMgrEvent, this, &CGroupModel::OnGroupMgrEvent);
    // Made before any view or derived model connects, so the entries of
    // removed rows are gone before any other rowsRemoved listener runs.
    connect(this, &QAbstractItemModel::rowsRemoved, this, [this](const QModelIndex&, int, int) {
        if (m_pendingErase) {
            std::function<void()> erase;
            erase.swap(m_pendingErase);
            erase();
        }
    });
    insertColumns(0, 1);
    setHeaderData(0, Qt::Horizontal, tr("All"), Qt::DisplayRole);
    setHeaderData(0, Qt::Horizontal, int(Qt::Unchecked), Qt::CheckStateRole);

    CGroupMgr* manager = CGroupMgr::Instance();
    std::vector<CHandle<CGroup>> groups;
    manager->GetAllGroups(groups);
    {
        std::lock_guard<std::mutex> lock(m_groupLock);
        m_groups = groups;
    }
    RegisterWith(manager);
    std::vector<Streams> streamsOf(groups.size());
    std::size_t cameras = 0;
    for (std::size_t i = 0; i < groups.size(); ++i) {
        // Heard before it is read: a camera added meanwhile is not missed.
        RegisterWith(groups[i].GetObservable());
        try {
            groups[i]->GetAllStreams(streamsOf[i]);
        } catch (const Kelo7310::CHandleException&) {
            streamsOf[i].clear();
        }
        cameras += streamsOf[i].size();
    }
    // Sized once: grown camera by camera, the index would be rebuilt over
    // and over on a large site.
    m_streamGroups.reserve(cameras);
    for (std::size_t i = 0; i < groups.size(); ++i) {
        CGroupItem* groupItem = InsertGroupItem(groups[i], static_cast<int>(i));
        m_streamCache[groups[i]];
        AddStreamRows(streamsOf[i], groupItem);
    }
}

CGroupModel::~CGroupModel() {
    // Leave every subject before the members go, so no notification meets a
    // half-destroyed model; the camera items stop theirs the same way.
    UnregisterWith(CGroupMgr::Instance());
    for (const auto& group : SnapshotGroups()) {
        UnregisterWith(group.GetObservable());
    }
    for (int row = 0; row < rowCount(); ++row) {
        QStandardItem* groupItem = item(row);
        for (int child = 0; groupItem != nullptr && child < groupItem->rowCount(); ++child) {
            if (auto* streamItem = dynamic_cast<CStreamItem*>(groupItem->child(child))) {
                streamItem->Detach();
            }
        }
    }
    std::lock_guard<std::mutex> lock(m_groupLock);
    m_groups.clear();
}

std::vector<CHandle<CGroup>> CGroupModel::SnapshotGroups() const {
    std::lock_guard<std::mutex> lock(m_groupLock);
    return m_groups;
}

bool CGroupModel::addGroup(const CHandle<CGroup>& group) {
    if (group.Empty() || m_streamCache.contains(group)) {
        return false;
    }
    m_streamCache.insert(group, Streams());
    int row = 0;
    {
        std::lock_guard<std::mutex> lock(m_groupLock);
        m_groups.push_back(group);
        row = static_cast<int>(m_groups.size()) - 1;
    }
    InsertGroupItem(group, row);
    RegisterWith(group.GetObservable());
    return true;
}

CGroupItem* CGroupModel::InsertGroupItem(const CHandle<CGroup>& group, int row) {
    auto* groupItem = new CGroupItem(group);
    if (!group.Empty()) {
        try {
            SetNameOf(groupItem, group->GetName());
        } catch (const Kelo7310::CHandleException&) {
        }
    }
    groupItem->setIcon(Icon(IconGroup));
    insertRow(row, groupItem);
    return groupItem;
}

QStandardItem* CGroupModel::InsertStreamItem(const CHandle<CStream>& stream, int position,
                                             const QModelIndex& groupIndex) {
    auto* groupItem = dynamic_cast<CGroupItem*>(itemFromIndex(groupIndex));
    if (groupItem == nullptr) {
        return nullptr;
    }
    CStreamItem* streamItem = NewStreamItem(stream);
    groupItem->insertRow(groupItem->GetLeadingCount() + position, streamItem);
    return streamItem;
}

CStreamItem* CGroupModel::NewStreamItem(const CHandle<CStream>& stream) {
    auto* streamItem = new CStreamItem(stream);
    streamItem->SetOwner(this);
    if (!stream.Empty()) {
        try {
            SetNameOf(streamItem, stream->GetStreamData().Name);
        } catch (const Kelo7310::CHandleException&) {
        }
    }
    return streamItem;
}

void CGroupModel::AddStreamRow(const CHandle<CStream>& stream, int position, CGroupItem* groupItem) {
    Streams& cache = m_streamCache[groupItem->GetGroup()];
    position = std::min(position, static_cast<int>(cache.size()));
    cache.insert(cache.begin() + position, stream);
    m_streamGroups[stream.GetObservable()] = groupItem;
    QStandardItem* added = InsertStreamItem(stream, position, groupItem->index());
    // A derived model's own item still reports to this model.
    if (auto* streamItem = dynamic_cast<CStreamItem*>(added)) {
        streamItem->SetOwner(this);
    }
}

void CGroupModel::AddStreamRows(const Streams& streams, CGroupItem* groupItem) {
    // A large site has thousands of cameras: one cache lookup and one row
    // insertion per group rather than per camera.
    Streams& cache = m_streamCache[groupItem->GetGroup()];
    cache.insert(cache.end(), streams.begin(), streams.end());
    QList<QStandardItem*> items;
    items.reserve(static_cast<int>(streams.size()));
    for (const CHandle<CStream>& stream : streams) {
        m_streamGroups[stream.GetObservable()] = groupItem;
        items.append(NewStreamItem(stream));
    }
    groupItem->insertRows(groupItem->rowCount(), items);
}

bool CGroupModel::RemoveRowsThen(int row, const QModelIndex& parent, std::function<void()> erase) {
    m_pendingErase = std::move(erase);
    const bool removed = removeRows(row, 1, parent);
    // Rows out of step with the lists are no reason to keep a gone entry.
    if (m_pendingErase) {
        std::function<void()> late;
        late.swap(m_pendingErase);
        late();
    }
    return removed;
}

QList<QStandardItem*> CGroupModel::TakeRowThen(QStandardItem* parent, int row, std::function<void()> erase) {
    m_pendingErase = std::move(erase);
    QList<QStandardItem*> taken = parent->takeRow(row);
    m_pendingErase = nullptr;
    return taken;
}

void CGroupModel::ForgetStreams(const Streams& streams) {
    for (const auto& stream : streams) {
        m_streamGroups.erase(stream.GetObservable());
    }
}

void CGroupModel::RemoveStreamRow(CGroupItem* groupItem, int position) {
    const CHandle<CGroup> group = groupItem->GetGroup();
    RemoveRowsThen(groupItem->GetLeadingCount() + position, groupItem->index(), [this, group, position] {
        Streams& cache = m_streamCache[group];
        m_streamGroups.erase(cache[position].GetObservable());
        cache.erase(cache.begin() + position);
    });
}

bool CGroupModel::RemoveStreamItem(int position, const QModelIndex& groupIndex) {
    auto* groupItem = dynamic_cast<CGroupItem*>(itemFromIndex(groupIndex));
    if (groupItem == nullptr) {
        return false;
    }
    const int row = groupItem->GetLeadingCount() + position;
    if (position < 0 || row >= groupItem->rowCount()) {
        return false;
    }
    return removeRows(row, 1, groupIndex);
}

void CGroupModel::RemoveGroupRow(int row) {
    const CHandle<CGroup> group = GetGroup(row);
    RemoveRowsThen(row, QModelIndex(), [this, group, row] {
        {
            std::lock_guard<std::mutex> lock(m_groupLock);
            m_groups.erase(m_groups.begin() + row);
        }
        ForgetStreams(m_streamCache.value(group));
        m_streamCache.remove(group);
    });
}

void CGroupModel::DeleteGroup(const CHandle<CGroup>& group) {
    const int row = GetGroupRowIndex(group);
    if (row >= 0) {
        RemoveGroupRow(row);
    }
}

CGroupItem* CGroupModel::GroupItemAt(int row) const { return dynamic_cast<CGroupItem*>(item(row)); }

CHandle<CGroup> CGroupModel::GetGroup(int row) const {
    std::lock_guard<std::mutex> lock(m_groupLock);
    if (static_cast<unsigned int>(row) >= m_groups.size()) {
        return CHandle<CGroup>();
    }
    return m_groups[row];
}

int CGroupModel::GroupCount() const {
    std::lock_guard<std::mutex> lock(m_groupLock);
    return static_cast<int>(m_groups.size());
}

int CGroupModel::GetGroupRowIndex(const CHandle<CGroup>& group) const {
    std::lock_guard<std::mutex> lock(m_groupLock);
    const auto it = std::find(m_groups.begin(), m_groups.end(), group);
    return it == m_groups.end() ? -1 : static_cast<int>(it - m_groups.begin());
}

QModelIndex CGroupModel::GetGroupIndex(const CHandle<CGroup>& group) const {
    if (group.Empty()) {
        return QModelIndex();
    }
    const int row = GetGroupRowIndex(group);
    return row < 0 ? QModelIndex() : index(row, 0);
}

QModelIndex CGroupModel::GetGroupIndex(const QModelIndex& cell) const {
    if (!cell.isValid()) {
        return QModelIndex();
    }
    return cell.parent().isValid() ? cell.parent() : cell;
}

CHandle<CGroup> CGroupModel::GetHGroupByIndex(const QModelIndex& cell) const { return GetGroup(cell.row()); }

CHandle<CStream> CGroupModel::GetStream(int groupRow, int childRow) const {
    const CHandle<CGroup> group = GetGroup(groupRow);
    const CGroupItem* groupItem = GroupItemAt(groupRow);
    const auto it = m_streamCache.constFind(group);
    if (groupItem == nullptr || it == m_streamCache.constEnd()) {
        return CHandle<CStream>();
    }
    const int position = childRow - groupItem->GetLeadingCount();
    if (position < 0 || position >= static_cast<int>(it->size())) {
        return CHandle<CStream>();
    }
    return (*it)[position];
}

CHandle<CStream> CGroupModel::GetHStreamByIndex(const QModelIndex& cell) const {
    if (!cell.isValid() || !cell.parent().isValid()) {
        return CHandle<CStream>();
    }
    return GetStream(cell.parent().row(), cell.row());
}

int CGroupModel::GetStreamCount(int groupRow) const { return static_cast<int>(GetStreams(groupRow).size()); }

std::vector<CHandle<CStream>> CGroupModel::GetStreams(int groupRow) const {
    // A row outside the list gives a fresh handle, which has no entry.
    return m_streamCache.value(GetGroup(groupRow));
}

QModelIndex CGroupModel::GetStreamIndex(const CHandle<CStream>& stream) const {
    const auto found = m_streamGroups.find(stream.GetObservable());
    if (found == m_streamGroups.end()) {
        return QModelIndex();
    }
    CGroupItem* groupItem = found->second;
    const auto cache = m_streamCache.constFind(groupItem->GetGroup());
    if (cache == m_streamCache.constEnd()) {
        return QModelIndex();
    }
    const auto it = std::find(cache->begin(), cache->end(), stream);
    const QModelIndex groupIndex = groupItem->index();
    if (it == cache->end() || !groupIndex.isValid()) {
        return QModelIndex();
    }
    return index(groupItem->GetLeadingCount() + static_cast<int>(it - cache->begin()), 0, groupIndex);
}

std::vector<unsigned int> CGroupModel::GetAllStreamsLsh() const {
    std::vector<unsigned int> keys;
    for (const auto& group : SnapshotGroups()) {
        for (const auto& stream : m_streamCache.value(group)) {
            try {
                keys.push_back(stream->GetLSH());
            } catch (const Kelo7310::CHandleException&) {
            }
        }
    }
    return keys;
}

bool CGroupModel::GetItemType(const QModelIndex& cell, qKelo7310::ItemType& type) const {
    const QStandardItem* found = cell.isValid() ? itemFromIndex(cell) : nullptr;
    if (found == nullptr) {
        return false;
    }
    type = static_cast<qKelo7310::ItemType>(found->data(qKelo7310::kItemTypeRole).toInt());
    return true;
}

bool CGroupModel::IsGroupCycling(const CHandle<CGroup>& group) const {
    try {
        return !group.Empty() &&
               Kelo7310::CSingleton<Kelo7310::CWorkStateMgr>::Instance()->GetPreviewWorkState().IsGroupCycling(
                   group->GetLSH());
    } catch (const Kelo7310::CHandleException&) {
        return false;
    }
}

bool CGroupModel::IsGroupWorking(const CHandle<CGroup>& group) const {
    try {
        return !group.Empty() &&
               (IsGroupCycling(group) ||
                Kelo7310::CSingleton<Kelo7310::CWorkStateMgr>::Instance()->IsGroupWork(group->GetLSH()));
    } catch (const Kelo7310::CHandleException&) {
        return false;
    }
}

bool CGroupModel::IsStreamWorking(const CHandle<CStream>& stream) const {
    try {
        if (stream.Empty()) {
            return false;
        }
        if (Kelo7310::CSingleton<Kelo7310::CWorkStateMgr>::Instance()->IsStreamWork(stream->GetLSH())) {
            return true;
        }
    } catch (const Kelo7310::CHandleException&) {
        return false;
    }
    const QModelIndex cell = GetStreamIndex(stream);
    return cell.isValid() && IsGroupCycling(GetGroup(cell.parent().row()));
}

void CGroupModel::UpdateStream(const CHandle<CStream>& stream) {
    if (stream.Empty()) {
        return;
    }
    CStreamEvent event(stream);
    if (QThread::currentThread() == thread()) {
        emit SignalStreamEvent(event);
        return;
    }
    // A device that logs in changes the state of every camera it carries, in
    // three models at once: one queued call per batch instead of one per row
    // keeps a large site's start from queueing tens of thousands of calls.
    bool first = false;
    {
        std::lock_guard<std::mutex> lock(m_pendingLock);
        first = m_pendingStreamEvents.empty();
        m_pendingStreamEvents.push_back(event);
    }
    if (first) {
        QMetaObject::invokeMethod(this, &CGroupModel::ApplyPendingStreamEvents, Qt::QueuedConnection);
    }
}

void CGroupModel::ApplyPendingStreamEvents() {
    std::vector<CStreamEvent> batch;
    {
        std::lock_guard<std::mutex> lock(m_pendingLock);
        batch.swap(m_pendingStreamEvents);
    }
    for (CStreamEvent& event : batch) {
        emit SignalStreamEvent(event);
    }
}

void CGroupModel::Update() {
    // The manager's state is published to every thread; only its own
    // notifying thread is hearing the manager.
    const CGroupMgr* manager = CGroupMgr::Instance();
    if (manager->GetNotifyState() == CObserableGroupMgr::StateOrderChanged &&
        manager->GetNotifyThreadId() == ZUL_Thread_GetSelfId()) {
        emit SignalGroupMgrEvent();
        return;
    }
    for (const auto& group : SnapshotGroups()) {
        int state = CObserableGroup::StateNone;
        bool gone = group.Empty();
        if (!gone) {
            try {
                state = group->GetState();
            } catch (const Kelo7310::CHandleException&) {
                gone = true;
            }
        }
        if (gone) {
            CGroupEvent event(group);
            emit SignalGroupEvent(event);
            return;
        }
        if (state >= CObserableGroup::StateStreamsAdded && state <= CObserableGroup::StateOrderChanged) {
            CGroupEvent event(group);
            event.m_nState = state;
            emit SignalGroupEvent(event);
        }
    }
}

void CGroupModel::OnGroupEvent(CGroupEvent& event) {
    const int row = GetGroupRowIndex(event.m_hGroup);
    CGroupItem* groupItem = row < 0 ? nullptr : GroupItemAt(row);
    if (groupItem == nullptr) {
        return;
    }
    if (event.m_hGroup.Empty()) {
        RemoveGroupRow(row);
        return;
    }
    try {
        switch (event.m_nState) {
            case CObserableGroup::StateStreamsAdded:
                ApplyStreamsAdded(event.m_hGroup, groupItem);
                break;
            case CObserableGroup::StateStreamsRemoved:
                ApplyStreamsRemoved(event.m_hGroup, groupItem);
                break;
            case CObserableGroup::StateRenamed:
                SetNameOf(groupItem, event.m_hGroup->GetName());
                break;
            case CObserableGroup::StateOrderChanged:
                ApplyStreamsReordered(event.m_hGroup, groupItem);
                break;
            default:
                break;
        }
    } catch (const Kelo7310::CHandleException&) {
        // Deleted meanwhile: its own deletion event takes the row.
    }
}

void CGroupModel::ApplyStreamsAdded(const CHandle<CGroup>& group, CGroupItem* groupItem) {
    Streams current;
    group->GetAllStreams(current);
    for (std::size_t j = 0; j < current.size(); ++j) {
        if (m_streamGroups.count(current[j].GetObservable()) == 0) {
            AddStreamRow(current[j], static_cast<int>(j), groupItem);
        }
    }
}

void CGroupModel::ApplyStreamsRemoved(const CHandle<CGroup>& group, CGroupItem* groupItem) {
    const Streams& cache = m_streamCache[group];
    for (std::size_t k = 0; k < cache.size();) {
        if (cache[k].Empty()) {
            RemoveStreamRow(groupItem, static_cast<int>(k));
        } else {
            ++k;
        }
    }
}

void CGroupModel::ApplyStreamsReordered(const CHandle<CGroup>& group, CGroupItem* groupItem) {
    Streams current;
    group->GetAllStreams(current);
    for (std::size_t j = 0; j < current.size(); ++j) {
        Streams& cache = m_streamCache[group];
        const auto it = std::find(cache.begin(), cache.end(), current[j]);
        if (it == cache.end() || j >= cache.size()) {
            continue;
        }
        const int k = static_cast<int>(it - cache.begin());
        if (k == static_cast<int>(j)) {
            continue;
        }
        const int leading = groupItem->GetLeadingCount();
        m_bMoving = true;
        const QList<QStandardItem*> taken = TakeRowThen(groupItem, leading + k, [this, group, k] {
            Streams& entries = m_streamCache[group];
            entries.erase(entries.begin() + k);
        });
        if (taken.isEmpty()) {
            m_bMoving = false;
            continue;
        }
        Streams& entries = m_streamCache[group];
        const int to = std::min(static_cast<int>(j), static_cast<int>(entries.size()));
        entries.insert(entries.begin() + to, current[j]);
        groupItem->insertRow(leading + to, taken);
        m_bMoving = false;
    }
}

void CGroupModel::OnGroupMgrEvent() {
    CGroupMgr* manager = CGroupMgr::Instance();
    if (manager->GetNotifyState() != CObserableGroupMgr::StateOrderChanged) {
        return;
    }
    std::vector<CHandle<CGroup>> order;
    manager->GetAllGroups(order);
    for (std::size_t j = 0; j < order.size(); ++j) {
        const int k = GetGroupRowIndex(order[j]);
        if (k < 0 || k == static_cast<int>(j) || j >= static_cast<std::size_t>(GroupCount())) {
            continue;
        }
        // The cached cameras move with the row as they are: they follow the
        // group's own notifications, and one still queued must find them
        // as the rows show them.
        m_bMoving = true;
        const QList<QStandardItem*> taken = TakeRowThen(invisibleRootItem(), k, [this, k] {
            std::lock_guard<std::mutex> lock(m_groupLock);
            m_groups.erase(m_groups.begin() + k);
        });
        if (taken.isEmpty()) {
            m_bMoving = false;
            continue;
        }
        {
            std::lock_guard<std::mutex> lock(m_groupLock);
            m_groups.insert(m_groups.begin() + static_cast<long>(j), order[j]);
        }
        insertRow(static_cast<int>(j), taken);
        m_bMoving = false;
    }
}

void CGroupModel::OnStreamEvent(CStreamEvent& event) {
    const QModelIndex cell = GetStreamIndex(event.m_hStream);
    auto* streamItem = cell.isValid() ? dynamic_cast<CStreamItem*>(itemFromIndex(cell)) : nullptr;
    if (streamItem == nullptr) {
        return;
    }
    switch (event.m_nState) {
        case CObservableStream::StateEnable:
            if (streamItem->GetHotSpot().Empty()) {
                SetItemIcon(streamItem, Icon(IconCamera));
                emit SignalUpdateStreamIcon(streamItem);
            } else {
                SetItemIcon(streamItem, Icon(IconMark));
            }
            break;
        case CObservableStream::StateDisable:
            SetItemIcon(streamItem, Icon(IconCameraDisabled));
            break;
        case CObservableStream::StatePreDelete:
            emit StreamsAboutToBeRemoved(cell.parent(), cell.row());
            break;
        case CObservableStream::StateRenamed:
            try {
                SetNameOf(streamItem, event.m_hStream->GetStreamData().Name);
            } catch (const Kelo7310::CHandleException&) {
            }
            break;
        default:
            break;
    }
}
