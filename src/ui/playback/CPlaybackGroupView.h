#ifndef KELO_UI_PLAYBACK_CPLAYBACKGROUPVIEW_H
#define KELO_UI_PLAYBACK_CPLAYBACKGROUPVIEW_H

#include "ResourceModel/CGroupTreeView.h"

// The playback page's camera tree: cameras are checked for a search and
// dragged onto a playback window. A left release anywhere on a camera row
// toggles its check; with Shift it checks the whole selection, or unchecks
// it when all of it is checked.
class CPlaybackGroupView : public CGroupTreeView {
    Q_OBJECT

public:
    explicit CPlaybackGroupView(QWidget* parent = nullptr);

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
};

#endif
