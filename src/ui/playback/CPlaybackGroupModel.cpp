/*
 * Hands the tree view to CGroupModel and adds no behaviour.
 */
#include "playback/CPlaybackGroupModel.h"

CPlaybackGroupModel::CPlaybackGroupModel(QTreeView* parent) : CGroupModel(parent) {}
