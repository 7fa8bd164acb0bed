#ifndef KELO_MODULE_INFOMGR_DATAPROCESS_CEMAPDATAPROCESS_H
#define KELO_MODULE_INFOMGR_DATAPROCESS_CEMAPDATAPROCESS_H

#include <vector>

#include "Zul.h"

namespace Kelo7310 {

// One row of TInfo_Emap: the map picture of one camera group.
struct tagEmapData {
    unsigned int LSH = static_cast<unsigned int>(-1);
    char Name[65] = {0};
    unsigned int GroupLSH = static_cast<unsigned int>(-1);
    char MapFilePath[257] = {0};
    int ViewXPos = 0;  // position of the picture in the e-map view
    int ViewYPos = 0;
    bool IsLockScale = false;
    double Scale = 1.0;  // zoom ratio; the table keeps six decimals
};

// The electronic maps (table TInfo_Emap). Deleting a map leaves its hot spots
// and hot zones to the caller.
class CEmapDataProcess {
public:
    CEmapDataProcess() = delete;

    static void SelectAll(std::vector<tagEmapData>& out);
    // Stores the record and gives it the new row's key; the key stays as it
    // was when the row could not be stored.
    static void InsertInto(tagEmapData& rec);
    static void Update(const tagEmapData& rec);
    static void Delete(unsigned int lsh);
    // The map of the group (at most one).
    static void DeleteByGroupLSH(unsigned int groupLSH);
    static void DeleteAll();

    // The scale as the table keeps it: rounded to six decimals, the same
    // value whatever number format the process locale uses.
    static double StoredScale(double scale);

private:
    static ZUL_Mutex m_mutex;
};

}  // namespace Kelo7310

#endif
