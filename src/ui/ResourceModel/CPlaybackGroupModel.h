#ifndef KELO_UI_PLAYBACK_CPLAYBACKGROUPMODEL_H
#define KELO_UI_PLAYBACK_CPLAYBACKGROUPMODEL_H

#include "ResourceModel/CGroupModel.h"

// The camera tree of the playback page, shared through the model registry
// so that every group change reaches it like the other group trees. Every
// camera row carries a check box (0 or 2 under Qt::CheckStateRole) that
// only the page's view and code change: at most kMaxChecked cameras are
// checked, and never a zero channel's.
class CPlaybackGroupModel : public CGroupModel {
    Q_OBJECT

public:
    static constexpr int kMaxChecked = 16;

    explicit CPlaybackGroupModel(QTreeView* parent = nullptr);

    QStandardItem* InsertStreamItem(const Kelo7310::CHandle<Kelo7310::CStream>& stream, int position,
                                    const QModelIndex& groupIndex) override;

public slots:
    // Takes a check back at once when it breaks the limit.
    void OnCheckBoxChanged(const QModelIndex& index);

private:
    static void MakeCheckable(QStandardItem* item);
    bool IsZeroChannel(const QModelIndex& camera) const;
};

#endif
