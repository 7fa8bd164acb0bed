#ifndef KELO_MODULE_INFOMGR_DATAPROCESS_CALARMGUARDDATAPROCESS_H
#define KELO_MODULE_INFOMGR_DATAPROCESS_CALARMGUARDDATAPROCESS_H

#include <vector>

namespace Kelo7310 {

// One row of TInfo_AlarmGuard: one armed device (key, -1, -1) or storage
// server (-1, key, -1). The table has no key column of its own.
struct tagAlarmGuardData {
    unsigned int DeviceLSH = 0xFFFFFFFFu;
    unsigned int NVRLSH = 0xFFFFFFFFu;
    unsigned int DecoderLSH = 0xFFFFFFFFu;  // always -1 in the rows the client writes
};

// The devices and storage servers the client arms for alarms, kept so that
// the armed set survives a restart (table TInfo_AlarmGuard).
class CAlarmGuardDataProcess {
public:
    CAlarmGuardDataProcess() = delete;

    static void Select(std::vector<tagAlarmGuardData>& rows);
    // Adds the row; an equal row already there is not looked for.
    static void InsertInto(const tagAlarmGuardData& rec);
    // Removes every row equal to the record in all three columns.
    static void Delete(const tagAlarmGuardData& rec);
};

}  // namespace Kelo7310

#endif
