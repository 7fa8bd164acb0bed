#ifndef KELO_MODULE_INFOMGR_DATAPROCESS_CSTREAMONWALLDATAPROCESS_H
#define KELO_MODULE_INFOMGR_DATAPROCESS_CSTREAMONWALLDATAPROCESS_H

#include <vector>

#include "Zul.h"

namespace Kelo7310 {

// One row of TInfo_StreamOnWall: a camera placed on a region of a decoder
// output.
struct tagStreamOnWall {
    int LSH = -1;
    int DecoderOutputLSH = -1;
    int RegionNo = -1;
    int GroupLSH = -1;
    int StreamLSH = -1;
    bool StreamEnable = false;
};

// The cameras on the TV wall (table TInfo_StreamOnWall).
class CStreamOnWallDataProcess {
public:
    CStreamOnWallDataProcess() = delete;

    static void SelectByOutputAndRegNo(std::vector<tagStreamOnWall>& out, unsigned int outputLsh, int regionNo);
    // Stores the record and gives it the new row's key; the key stays as it
    // was when the row could not be stored.
    static void InsertInto(tagStreamOnWall& rec);
    static void DeleteByOutputAndRegNo(unsigned int outputLsh, int regionNo);
    static void Delete(unsigned int lsh);
    static void DeleteAll();

private:
    static ZUL_Mutex m_mutex;
};

}  // namespace Kelo7310

#endif
