#include "playback/CPlaybackGroupView.h"

CPlaybackGroupView::CPlaybackGroupView(QWidget* parent) : CGroupTreeView(parent) {}
