#ifndef KELO_MODULE_INFOMGR_DATAPROCESS_CGROUPDATAPROCESS_H
#define KELO_MODULE_INFOMGR_DATAPROCESS_CGROUPDATAPROCESS_H

#include <string>
#include <vector>

#include "Zul.h"

namespace Kelo7310 {

// One row of TInfo_Group.
struct tagGroupData {
    int LSH = -1;
    char Name[65] = {0};
    char GroupIndex[65] = {0};  // index code; empty for groups the client creates
    int Sequence = -1;          // position in the saved group list; -1 none yet
};

// The camera groups (table TInfo_Group).
class CGroupDataProcess {
public:
    CGroupDataProcess() = delete;

    // The groups with a saved position in position order (ties by key), then
    // those without one in key order.
    static void SelectAll(std::vector<tagGroupData>& out);
    // False, and the record all zero bytes, when there is no such row.
    static bool SelectByLSH(tagGroupData& rec, unsigned int lsh);
    static bool IsGroupIndexExist(const std::string& index);
    // Stores name and index code (not the position) and gives the record the
    // new row's key.
    static void InsertInto(tagGroupData& rec);
    // Rewrites name and index code; the position is saved by UpdateSequence.
    static void Update(const tagGroupData& rec);
    static void UpdateSequence(unsigned int sequence, unsigned int lsh);
    static void DeleteByLSH(unsigned int lsh);
    static void DeleteAll();

private:
    static ZUL_Mutex m_mutex;
};

}  // namespace Kelo7310

#endif
