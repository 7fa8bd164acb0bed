#ifndef KELO_MODULE_INFOMGR_DATAPROCESS_CHOTZONEDATAPROCESS_H
#define KELO_MODULE_INFOMGR_DATAPROCESS_CHOTZONEDATAPROCESS_H

#include <vector>

#include "Zul.h"

namespace Kelo7310 {

// One row of TInfo_HotZone: a region of a map that opens another map.
struct tagHotZoneData {
    unsigned int LSH = static_cast<unsigned int>(-1);
    char Name[65] = {0};
    int XPos = 0;
    int YPos = 0;
    unsigned int Color = 0xFFFFFFFFu;  // 32-bit ARGB, as for hot spots
    int PicIndex = 0;
    unsigned int LocationEMapLSH = static_cast<unsigned int>(-1);    // the map it lies on
    unsigned int AssociatedEMapLSH = static_cast<unsigned int>(-1);  // the map it opens
};

// The regions on the maps (table TInfo_HotZone).
class CHotZoneDataProcess {
public:
    CHotZoneDataProcess() = delete;

    // The regions that lie on the map (not those that open it).
    static void SelectByLocationEMapLSH(std::vector<tagHotZoneData>& out, unsigned int emapLsh);
    // Stores the record and gives it the new row's key; the key stays as it
    // was when the row could not be stored.
    static void InsertInto(tagHotZoneData& rec);
    static void Update(const tagHotZoneData& rec);
    static void Delete(unsigned int lsh);
    // The regions lying on the map; those that open it stay.
    static void DeleteByLocationEMapLSH(unsigned int emapLsh);
    // The regions lying on the group's map; run before the map row goes.
    static void DeleteByGroupLSH(unsigned int groupLsh);
    static void DeleteAll();

private:
    static ZUL_Mutex m_mutex;
};

}  // namespace Kelo7310

#endif
