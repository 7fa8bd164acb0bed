#ifndef KELO_MODULE_INFOMGR_DATAPROCESS_CSYSTEMLOGDATAPROCESS_H
#define KELO_MODULE_INFOMGR_DATAPROCESS_CSYSTEMLOGDATAPROCESS_H

#include <vector>

namespace Kelo7310 {

// One row of TLog_System: a login, logout, lock or unlock.
struct tagSystemLog {
    enum LogType : int {
        AllSystemLog = -1,  // search filter only, never stored
        UserLogin = 0,
        UserLogout = 1,
        Lock = 2,
        UnLock = 3,
    };

    unsigned int LSH = 0xFFFFFFFFu;
    long HappenTime = 0;              // seconds since 1970
    LogType enumLogType = UserLogin;  // column LogType
    char Content[257] = {0};
    unsigned int CurrentUserLSH = 0xFFFFFFFFu;
};

// The local system log (table TLog_System).
class CSystemLogDataProcess {
public:
    CSystemLogDataProcess() = delete;

    // Adds the row; the record's key is neither written nor read back.
    static void InsertInto(const tagSystemLog& rec);
    // The events of the time range (both ends included) of the type (-1: any)
    // concerning one of the users; no row limit.
    static void Select(std::vector<tagSystemLog>& rows, tagSystemLog::LogType type, std::vector<unsigned> users,
                       long begin, long end);
    // Removes the events older than `time`; a negative time removes nothing.
    static void DeleteBefor(long time);
    static void DeleteAll();
};

}  // namespace Kelo7310

#endif
