#ifndef KELO_TOOLS_KELOSCREENS_SCREENLIVEGRID_H
#define KELO_TOOLS_KELOSCREENS_SCREENLIVEGRID_H

#include <QModelIndex>
#include <QPixmap>

#include <functional>

class CMainViewMulit;
class CMainviewGroupView;
class CScreenSite;

// The main window on Main View, the demo's groups in the tree; `play` sets
// the page up before the picture is taken, once every playing window shows
// its picture.
QPixmap PictureLiveGridPlaying(CScreenSite& site,
                               const std::function<void(CMainViewMulit*, CMainviewGroupView*)>& play);
// The tree's top-level row of the group with that name.
QModelIndex LiveGridGroupRow(CMainviewGroupView* tree, const char* name);

#endif
