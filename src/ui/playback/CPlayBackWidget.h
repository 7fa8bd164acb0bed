#ifndef KELO_UI_PLAYBACK_CPLAYBACKWIDGET_H
#define KELO_UI_PLAYBACK_CPLAYBACKWIDGET_H

#include "CBaseFrame.h"

// The remote playback page: finds and plays back record files of the devices.
// So far only its place among the pages: it shows its tab name.
class CPlayBackWidget : public CBaseFrame {
    Q_OBJECT

public:
    explicit CPlayBackWidget(QWidget* parent = nullptr);

    int GetType() override;
};

#endif
