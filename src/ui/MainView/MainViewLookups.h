#ifndef KELO_UI_MAINVIEW_MAINVIEWLOOKUPS_H
#define KELO_UI_MAINVIEW_MAINVIEWLOOKUPS_H

#include "InfoMgr/GroupMgr/Group/CGroup.h"
#include "InfoMgr/GroupMgr/Group/CStream.h"
#include "MainView/IMainViewPages.h"
#include "Public/CHandle.h"

#include <vector>

// What the parts of a live-view page look up alike; the owner of the pages
// through MainViewPages().

// The group's cameras; none for an empty or vanished group.
std::vector<Kelo7310::CHandle<Kelo7310::CStream>> MainViewCamerasOf(Kelo7310::CHandle<Kelo7310::CGroup>& group);

// The camera of `streamKey` and its group, both found.
bool MainViewFindCamera(unsigned int streamKey, Kelo7310::CHandle<Kelo7310::CGroup>& group,
                        Kelo7310::CHandle<Kelo7310::CStream>& stream);

#endif
