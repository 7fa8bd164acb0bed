#ifndef KELO_UI_PLAYBACK_CPLAYBACKGROUPMODEL_H
#define KELO_UI_PLAYBACK_CPLAYBACKGROUPMODEL_H

#include "ResourceModel/CGroupModel.h"

// The camera tree of the playback page, shared through the model registry
// so that every group change reaches it like the other group trees.
class CPlaybackGroupModel : public CGroupModel {
    Q_OBJECT

public:
    explicit CPlaybackGroupModel(QTreeView* parent = nullptr);
};

#endif
