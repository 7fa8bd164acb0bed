#ifndef KELO_MODULE_PUBLIC_CERRORMGR_H
#define KELO_MODULE_PUBLIC_CERRORMGR_H

#include <cstdint>

#include "Public/GuiVariant.h"

namespace KELO_CORE_NS {

// Builds the last-error codes that objects keep (CBaseErrorCode) and that the
// user interface turns into a text: the high 32 bits hold the module code
// (main module << 16 | source), the low 32 bits the source's error number.
class CErrorMgr {
public:
    // The module in which an operation failed.
    enum ErrorMgrMainModule {
        EMM_DATABASE = 1,
        EMM_INFOMGR = 2,
        EMM_PLAYBACK = 3,
        EMM_PREVIEW = 4,
        EMM_TVWALL = 5,
        EMM_EMAIL = 6,
        EMM_UI = 7,
        EMM_BROADCAST = 8,
        EMM_RECORD = 9,
        EMM_VOICETALK = 10
    };

    // Where the error number comes from.
    enum ErrorMgrSubModule {
        EMS_CLIENT = 0,       // the module's own number
        EMS_NETSDK = 1,       // the network device SDK's last error
        EMS_FILESDK = 2,      // the recorded-file SDK's last error
        EMS_SMS = 3,          // the stream media server's error
        EMS_DATABASE = 4,     // the SQLite result code
        EMS_PLAYER = 5,       // the player library's last error of the port
        EMS_LOCALSTORAGE = 8  // the local storage library's last error
    };

    static uint32_t CreateModuleCode(ErrorMgrMainModule mainModule, ErrorMgrSubModule subModule);
    static uint64_t CreateErrorCode(ErrorMgrMainModule mainModule, ErrorMgrSubModule subModule, unsigned int code);

    // Halves of an error code, as the error texts of the user interface take them.
    static uint32_t ModuleCodeOf(uint64_t errorCode) { return static_cast<uint32_t>(errorCode >> 32); }
    static uint32_t NumberOf(uint64_t errorCode) { return static_cast<uint32_t>(errorCode); }
};

typedef CErrorMgr::ErrorMgrMainModule ErrorMgrMainModule;
typedef CErrorMgr::ErrorMgrSubModule ErrorMgrSubModule;

}  // namespace KELO_CORE_NS

#endif
