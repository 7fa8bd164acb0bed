#ifndef KELO_UI_RESOURCEMODEL_CGROUPMODEL_H
#define KELO_UI_RESOURCEMODEL_CGROUPMODEL_H

#include <QIcon>
#include <QMap>
#include <QModelIndex>
#include <QStandardItemModel>

#include <functional>
#include <mutex>
#include <unordered_map>
#include <vector>

#include "InfoMgr/GroupMgr/Group/CGroup.h"
#include "InfoMgr/GroupMgr/Group/CStream.h"
#include "Public/CGroupEvent.h"
#include "Public/CHandle.h"
#include "Public/CObserver.h"
#include "Public/CStreamEvent.h"
#include "ResourceModel/CGroupItem.h"
#include "ResourceModel/CStreamItem.h"
#include "ResourceModel/ResourceItemType.h"

// The queued signals copy the events under the names they were registered with.
using qKelo7310::CGroupEvent;
using qKelo7310::CStreamEvent;

class QTreeView;

// The tree of camera groups: top-level row i is group i of the group list,
// and under it its leading nodes (of derived models) followed by its cached
// cameras in order. Rows change only on the GUI thread; core threads reach
// the model through Update() and the camera items, which only re-send the
// notification as an event.
//
// Removals: a removed group's or camera's entry is still in the lists while
// rowsAboutToBeRemoved runs and gone when rowsRemoved runs. Moves take the
// row out and insert it again; IsMovingRows() tells listeners that the
// removal and insertion they see are one move.
class CGroupModel : public QStandardItemModel, public Kelo7310::CObserver {
    Q_OBJECT
public:
    enum IconKind { IconCamera, IconCameraDisabled, IconMark, IconGroup };
    // Shared icons: every row of a kind shows the same icon object.
    static QIcon Icon(IconKind kind);
    // Sets the icon unless the item shows this one already: a device that
    // logs in changes all its cameras at once, and each changed row is
    // measured again by every view.
    static void SetItemIcon(QStandardItem* item, const QIcon& icon);
    static bool IsChannelEnabled(const Kelo7310::CHandle<Kelo7310::CStream>& stream);

    explicit CGroupModel(QTreeView* parent = nullptr);
    ~CGroupModel() override;

    // For a group just created through the group manager.
    virtual bool addGroup(const Kelo7310::CHandle<Kelo7310::CGroup>& group);
    virtual QStandardItem* InsertStreamItem(const Kelo7310::CHandle<Kelo7310::CStream>& stream, int position,
                                            const QModelIndex& groupIndex);
    void Update() override;

    CGroupItem* InsertGroupItem(const Kelo7310::CHandle<Kelo7310::CGroup>& group, int row);
    bool RemoveStreamItem(int position, const QModelIndex& groupIndex);
    void DeleteGroup(const Kelo7310::CHandle<Kelo7310::CGroup>& group);

    Kelo7310::CHandle<Kelo7310::CGroup> GetGroup(int row) const;
    int GroupCount() const;
    int GetGroupRowIndex(const Kelo7310::CHandle<Kelo7310::CGroup>& group) const;
    QModelIndex GetGroupIndex(const Kelo7310::CHandle<Kelo7310::CGroup>& group) const;
    QModelIndex GetGroupIndex(const QModelIndex& index) const;
    Kelo7310::CHandle<Kelo7310::CGroup> GetHGroupByIndex(const QModelIndex& index) const;
    Kelo7310::CHandle<Kelo7310::CStream> GetStream(int groupRow, int childRow) const;
    Kelo7310::CHandle<Kelo7310::CStream> GetHStreamByIndex(const QModelIndex& index) const;
    int GetStreamCount(int groupRow) const;
    std::vector<Kelo7310::CHandle<Kelo7310::CStream>> GetStreams(int groupRow) const;
    QModelIndex GetStreamIndex(const Kelo7310::CHandle<Kelo7310::CStream>& stream) const;
    std::vector<unsigned int> GetAllStreamsLsh() const;
    bool GetItemType(const QModelIndex& index, qKelo7310::ItemType& type) const;
    bool IsGroupWorking(const Kelo7310::CHandle<Kelo7310::CGroup>& group) const;
    bool IsGroupCycling(const Kelo7310::CHandle<Kelo7310::CGroup>& group) const;
    bool IsStreamWorking(const Kelo7310::CHandle<Kelo7310::CStream>& stream) const;
    // Called by the camera items on the notifying thread. From another
    // thread the state is queued with the others of its batch and reaches
    // SignalStreamEvent in order on the model's thread.
    void UpdateStream(const Kelo7310::CHandle<Kelo7310::CStream>& stream);

    // True while rows are taken out and put back at another place.
    bool IsMovingRows() const { return m_bMoving; }

signals:
    void StreamsAboutToBeRemoved(QModelIndex miParent, int iRow);
    void SignalGroupEvent(CGroupEvent& event);
    void SignalGroupMgrEvent();
    void SignalStreamEvent(CStreamEvent& event);
    void SignalUpdateStreamIcon(QStandardItem* item);

public slots:
    void OnGroupEvent(CGroupEvent& event);
    void OnStreamEvent(CStreamEvent& event);
    void OnGroupMgrEvent();

private:
    using Streams = std::vector<Kelo7310::CHandle<Kelo7310::CStream>>;

    CGroupItem* GroupItemAt(int row) const;
    // Cache entry, camera index and row of one camera, kept together.
    void AddStreamRow(const Kelo7310::CHandle<Kelo7310::CStream>& stream, int position, CGroupItem* groupItem);
    // The same for all cameras of a group with no camera rows yet, in one
    // insertion.
    void AddStreamRows(const Streams& streams, CGroupItem* groupItem);
    CStreamItem* NewStreamItem(const Kelo7310::CHandle<Kelo7310::CStream>& stream);
    void RemoveStreamRow(CGroupItem* groupItem, int position);
    void RemoveGroupRow(int row);
    // Removes rows; `erase` drops their entries once the rows are gone and
    // before any other rowsRemoved listener runs.
    bool RemoveRowsThen(int row, const QModelIndex& parent, std::function<void()> erase);
    QList<QStandardItem*> TakeRowThen(QStandardItem* parent, int row, std::function<void()> erase);
    void ForgetStreams(const Streams& streams);
    void ApplyStreamsAdded(const Kelo7310::CHandle<Kelo7310::CGroup>& group, CGroupItem* groupItem);
    void ApplyStreamsRemoved(const Kelo7310::CHandle<Kelo7310::CGroup>& group, CGroupItem* groupItem);
    void ApplyStreamsReordered(const Kelo7310::CHandle<Kelo7310::CGroup>& group, CGroupItem* groupItem);
    std::vector<Kelo7310::CHandle<Kelo7310::CGroup>> SnapshotGroups() const;
    void ApplyPendingStreamEvents();

    // Core threads read the group list in Update() while the GUI thread
    // changes it; they take a copy under this lock.
    mutable std::mutex m_groupLock;
    std::vector<Kelo7310::CHandle<Kelo7310::CGroup>> m_groups;
    // GUI thread only.
    QMap<Kelo7310::CHandle<Kelo7310::CGroup>, Streams> m_streamCache;
    // The group item of every cached camera by the camera's link, so that a
    // camera's row is found without walking every group.
    std::unordered_map<const Kelo7310::CObservable*, CGroupItem*> m_streamGroups;
    std::function<void()> m_pendingErase;
    // Camera states heard on other threads and not yet applied.
    std::mutex m_pendingLock;
    std::vector<CStreamEvent> m_pendingStreamEvents;
    bool m_bMoving = false;
};

#endif
