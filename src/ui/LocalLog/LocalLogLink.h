#ifndef KELO_UI_LOCALLOG_LOCALLOGLINK_H
#define KELO_UI_LOCALLOG_LOCALLOGLINK_H

class QModelIndex;
class QWidget;

// Opens what the link cell of a local log row points at: the clip (tried
// first) in a player window, or the snapshot in the picture dialog, both
// children of `owner` and reused by later clicks. A record or file that is
// gone gives the notice "<path> is not exist.". With `passSourceKeys` the
// player gets the row's device, group and camera, under which it records
// snapshots taken while it plays.
void OpenLocalLogLink(QWidget* owner, const QModelIndex& cell, bool passSourceKeys);

#endif
