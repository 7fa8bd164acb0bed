#ifndef KELO_UI_PLAYBACK_CPLAYBACKGROUPVIEW_H
#define KELO_UI_PLAYBACK_CPLAYBACKGROUPVIEW_H

#include "ResourceModel/CGroupTreeView.h"

// The playback page's camera tree: cameras are checked for a search and
// dragged onto a playback window.
class CPlaybackGroupView : public CGroupTreeView {
    Q_OBJECT

public:
    explicit CPlaybackGroupView(QWidget* parent = nullptr);
};

#endif
