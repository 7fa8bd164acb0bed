/*
 * Picks the cameras of a group that may receive copied settings, asking a passed-in function for
 * each camera's channel type. Rows does the filtering, and GroupModelChannels supplies the lookup
 * for the real group model.
 */
#include "StreamConfig/StreamCfgCopyCameras.h"

#include <QStandardItemModel>

#include "Public/CGeneralHandleException.h"
#include "ResourceModel/CGroupModel.h"
#include "ResourceModel/ResourceItemType.h"

std::vector<StreamCfgCopyCameras::SRow> StreamCfgCopyCameras::Rows(const QAbstractItemModel* model,
                                                                   const QModelIndex& group, int currentRow,
                                                                   int copyType, const ChannelTypeOf& channelType) {
    std::vector<SRow> rows;
    const auto* items = qobject_cast<const QStandardItemModel*>(model);
    // The group must belong to this very model. An invalid index would stand for the model's root,
    // and the loop would then walk the groups instead of cameras.
    if (items == nullptr || group.row() < 0 || group.column() < 0 || group.model() != model || currentRow < 0 ||
        !channelType) {
        return rows;
    }
    const int children = items->rowCount(group);
    for (int i = 0; i < children; ++i) {
        // With children 0 to 3 all cameras and currentRow 1, the result carries child rows 0, 2
        // and 3.
        const QStandardItem* child = items->itemFromIndex(items->index(i, 0, group));
        if (child == nullptr) {
            // A missing item ends the walk, and the rows found so far are still returned.
            break;
        }
        if (child->data(qKelo7310::kItemTypeRole).toInt() != qKelo7310::ItemStream || i == currentRow) {
            continue;
        }
        int type = 0;
        try {
            type = channelType(group.row(), i);
        } catch (const Kelo7310::CHandleException&) {
            // A camera removed while the picker fills: nothing to copy to.
            continue;
        }
        if (type == kZeroChannel && copyType != kConnectionCopy) {
            continue;
        }
        rows.push_back({child->data(Qt::DisplayRole).toString(), i});
    }
    return rows;
}

StreamCfgCopyCameras::ChannelTypeOf StreamCfgCopyCameras::GroupModelChannels(const QAbstractItemModel* model) {
    const auto* groups = qobject_cast<const CGroupModel*>(model);
    // The function keeps a bare pointer to the model, so it must not be called after the model is
    // gone.
    return [groups](int groupRow, int childRow) -> int {
        if (groups == nullptr) {
            // Rows catches this for each camera and skips it, so the picker stays empty instead of
            // failing.
            throw Kelo7310::CGeneralHandleException<Kelo7310::CStream>("no group model");
        }
        return groups->GetStream(groupRow, childRow)->GetChannelHandle()->GetChannelType();
    };
}
