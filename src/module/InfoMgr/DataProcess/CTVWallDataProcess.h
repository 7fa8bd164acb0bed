#ifndef KELO_MODULE_INFOMGR_DATAPROCESS_CTVWALLDATAPROCESS_H
#define KELO_MODULE_INFOMGR_DATAPROCESS_CTVWALLDATAPROCESS_H

#include "Zul.h"

namespace Kelo7310 {

// One row of TInfo_TVWall: the state of the TV wall.
struct tagTVWallData {
    int LSH = -1;
    int CurOutputCfg = 0;
};

// The TV wall (table TInfo_TVWall).
class CTVWallDataProcess {
public:
    CTVWallDataProcess() = delete;

    // The row with the lowest key. False, with LSH -1 and CurOutputCfg 0,
    // when the table is empty.
    static bool Select(tagTVWallData& rec);
    // Stores the record and gives it the new row's key; the key stays as it
    // was when the row could not be stored.
    static void InsertInto(tagTVWallData& rec);
    static void Update(const tagTVWallData& rec);
    static void DeleteByLSH(unsigned int lsh);

private:
    static ZUL_Mutex m_mutex;
};

}  // namespace Kelo7310

#endif
