/*
 * Group tree whose cameras carry a check state, with a cap on how many are checked at once.
 * Cameras built by the base and those inserted later both get their state from MakeCheckable.
 * Checking one through setData fires dataChanged, on which OnCheckBoxChanged recounts the whole
 * tree and may take the change back.
 */
#include "ResourceModel/CPlaybackGroupModel.h"

#include "InfoMgr/DeviceMgr/Device/CChannel.h"
#include "Public/CHandleException.h"

CPlaybackGroupModel::CPlaybackGroupModel(QTreeView* parent) : CGroupModel(parent) {
    // The base built its rows before this override was in force.
    for (int group = 0; group < rowCount(); ++group) {
        QStandardItem* groupItem = item(group);
        for (int row = 0; groupItem != nullptr && row < groupItem->rowCount(); ++row) {
            MakeCheckable(groupItem->child(row));
        }
    }
    // Made before any view's connection, so the limit holds before anyone
    // else hears of a change.
    connect(this, &QAbstractItemModel::dataChanged, this,
            [this](const QModelIndex& topLeft, const QModelIndex&) { OnCheckBoxChanged(topLeft); });
}

void CPlaybackGroupModel::MakeCheckable(QStandardItem* item) {
    if (item == nullptr) {
        return;
    }
    item->setData(Qt::Unchecked, Qt::CheckStateRole);
    // The view's own check-box handling must never change a camera.
    item->setFlags(item->flags() & ~Qt::ItemIsUserCheckable);
}

QStandardItem* CPlaybackGroupModel::InsertStreamItem(const Kelo7310::CHandle<Kelo7310::CStream>& stream, int position,
                                                     const QModelIndex& groupIndex) {
    QStandardItem* added = CGroupModel::InsertStreamItem(stream, position, groupIndex);
    MakeCheckable(added);
    return added;
}

bool CPlaybackGroupModel::IsZeroChannel(const QModelIndex& camera) const {
    const Kelo7310::CHandle<Kelo7310::CStream> stream = GetHStreamByIndex(camera);
    if (stream.Empty()) {
        return false;
    }
    // A camera whose handle throws counts as an ordinary one, so only the cap applies to it.
    try {
        const Kelo7310::CHandle<Kelo7310::CChannel> channel = stream->GetChannelHandle();
        return !channel.Empty() && channel->GetChannelType() == Kelo7310::CChannel::Zero;
    } catch (const Kelo7310::CHandleException&) {
        return false;
    }
}

void CPlaybackGroupModel::OnCheckBoxChanged(const QModelIndex& index) {
    // Taking a check back emits dataChanged again and re-enters this method; this test ends that
    // second call.
    if (index.data(Qt::CheckStateRole).toInt() != Qt::Checked) {
        return;
    }
    int checked = 0;
    for (int group = 0; group < rowCount(); ++group) {
        const QModelIndex groupIndex = this->index(group, 0);
        const int cameras = rowCount(groupIndex);
        for (int row = 0; row < cameras; ++row) {
            const QModelIndex camera = this->index(row, 0, groupIndex);
            if (camera.data(Qt::CheckStateRole).toUInt() != Qt::Checked) {
                continue;
            }
            ++checked;
            // With kMaxChecked cameras already checked, one more brings the count to kMaxChecked +
            // 1 and is undone.
            if (checked > kMaxChecked || IsZeroChannel(camera)) {
                // The change is taken back, not the camera counted here.
                setData(index, Qt::Unchecked, Qt::CheckStateRole);
                break;
            }
        }
    }
}
