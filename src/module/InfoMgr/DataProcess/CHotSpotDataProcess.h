#ifndef KELO_MODULE_INFOMGR_DATAPROCESS_CHOTSPOTDATAPROCESS_H
#define KELO_MODULE_INFOMGR_DATAPROCESS_CHOTSPOTDATAPROCESS_H

#include <vector>

#include "Zul.h"

namespace Kelo7310 {

// One row of TInfo_HotSpot: a camera placed on a map.
struct tagHotSpotData {
    unsigned int LSH = static_cast<unsigned int>(-1);
    char Name[65] = {0};
    unsigned int EmapLSH = static_cast<unsigned int>(-1);
    unsigned int StreamLSH = static_cast<unsigned int>(-1);
    int XPos = 0;
    int YPos = 0;
    // 32-bit ARGB, alpha in the top byte; stored signed, so opaque colours are
    // negative in the table. All bits set is opaque white.
    unsigned int Color = 0xFFFFFFFFu;
    int PicIndex = 0;
};

// The cameras placed on the maps (table TInfo_HotSpot).
class CHotSpotDataProcess {
public:
    CHotSpotDataProcess() = delete;

    static void SelectByEMapLSH(std::vector<tagHotSpotData>& out, unsigned int emapLsh);
    // Stores the record and gives it the new row's key; the key stays as it
    // was when the row could not be stored.
    static void InsertInto(tagHotSpotData& rec);
    static void Update(const tagHotSpotData& rec);
    static void Delete(unsigned int lsh);
    // The hot spot of the camera, on whatever map.
    static void DeleteByStreamLSH(unsigned int streamLsh);
    static void DeleteByEMapLSH(unsigned int emapLsh);
    // The hot spots of the group's cameras and those on the group's map; run
    // before the group's camera and map rows go.
    static void DeleteByGroupLSH(unsigned int groupLsh);
    static void DeleteAll();

private:
    static ZUL_Mutex m_mutex;
};

}  // namespace Kelo7310

#endif
