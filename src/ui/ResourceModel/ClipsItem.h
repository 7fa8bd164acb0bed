#ifndef KELO_UI_RESOURCEMODEL_CLIPSITEM_H
#define KELO_UI_RESOURCEMODEL_CLIPSITEM_H

#include <QStandardItem>

// The "Local Clips" node under every group of the live-view tree: selecting
// it shows the group's local clips. It carries no camera; its class and its
// item type are all that tell it apart.
class ClipsItem : public QStandardItem {
public:
    ClipsItem();
};

#endif
