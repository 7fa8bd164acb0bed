#ifndef KELO_UI_RESOURCEMODEL_EMAPRECORDS_H
#define KELO_UI_RESOURCEMODEL_EMAPRECORDS_H

#include "InfoMgr/EmapMgr/Emap/CHotSpot.h"
#include "InfoMgr/EmapMgr/Emap/CHotZone.h"
#include "InfoMgr/GroupMgr/Group/CStream.h"
#include "Public/CHandle.h"

// What the e-map model hands the e-map page; texts in the local 8-bit code
// page, NUL-terminated.

// A map's settings.
struct tagEmapInfo {
    char szName[65] = {0};
    char szPicPath[257] = {0};
    int nViewX = 0;
    int nViewY = 0;
    bool bLockScale = false;
    double dScale = 1.0;
};

// One camera placed on a map, with the camera's row under its group node.
struct tagHotSpotInfo {
    char szName[65] = {0};
    int nX = 0;
    int nY = 0;
    int nRow = -1;
    unsigned int nColor = 0xFFFFFFFFu;  // 0xAARRGGBB
    int nIcon = 0;
    Kelo7310::CHandle<Kelo7310::CStream> hStream;
    Kelo7310::CHandle<Kelo7310::CHotSpot> hHotSpot;
};

// One hot region placed on a map.
struct tagHotRegionInfo {
    char szName[65] = {0};
    int nX = 0;
    int nY = 0;
    unsigned int nColor = 0xFFFFFFFFu;  // 0xAARRGGBB
    int nIcon = 0;
    Kelo7310::CHandle<Kelo7310::CHotZone> hHotRegion;
};

#endif
