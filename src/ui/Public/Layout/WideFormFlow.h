#ifndef KELO_UI_PUBLIC_LAYOUT_WIDEFORMFLOW_H
#define KELO_UI_PUBLIC_LAYOUT_WIDEFORMFLOW_H

#include "Public/GuiVariant.h"

class QWidget;

KELO_WIDGET_NS_BEGIN

// For a page wider than the `room` it is shown in: each row of push buttons
// under it (a horizontal layout of buttons, room before or after them)
// that makes the page that wide breaks into as many lines as it needs, the
// buttons keeping their widths and their order, so that the page fits and
// every button stays in view without scrolling sideways. A row whose break
// does not narrow the page is left whole. Rows broken by an earlier call
// are joined again first, so the lines follow the buttons shown now.
// Returns how many rows are broken.
int FlowButtonRowsToRoom(QWidget* page, int room);

// For a page still wider than `room`: each grid under it that sets its
// fields side by side in pairs of columns (a label and its field, then the
// next label and field: a row holds labels in its first and third
// columns) and makes the page that wide stands its pairs one under the
// other, in their order, each keeping its width. A grid whose
// fold does not narrow the page keeps its columns. Returns how many grids
// were folded. Only a grid whose widget carries the property
// kPairsMayStandInOneColumn is folded: a page that places its own pairs
// again as its records change (a row hidden, the next pair moved left) would
// undo the fold or be undone by it, so a page says where its grid may fold.
inline constexpr const char* kPairsMayStandInOneColumn = "pairsMayStandInOneColumn";
int FoldFieldGridsToRoom(QWidget* page, int room);

// Runs the layouts under `root` now, the innermost first: a frame's growth
// otherwise reaches the frames around it only as its own layout runs, one
// event apart, and what the page needs is known at once.
void SettleLayouts(QWidget* root);

KELO_WIDGET_NS_END

#endif
