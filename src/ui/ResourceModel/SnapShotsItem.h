#ifndef KELO_UI_RESOURCEMODEL_SNAPSHOTSITEM_H
#define KELO_UI_RESOURCEMODEL_SNAPSHOTSITEM_H

#include <QStandardItem>

// The "SnapShots" node, last under every group of the live-view tree:
// selecting it shows the group's local snapshots. It carries no camera.
class SnapShotsItem : public QStandardItem {
public:
    SnapShotsItem();
};

#endif
