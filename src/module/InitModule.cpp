#include "InitModule.h"

#include <QDebug>

#include <sqlite3.h>

#include <atomic>
#include <cstring>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "Alarm/Core/CAlarmMgr.h"
#include "DeviceConfig/CRemoteConfigMgr.h"
#include "ExceptionMgr/CExceptionMgr.h"
#include "InfoMgr/DeviceMgr/CDeviceMgr.h"
#include "InfoMgr/EmapMgr/CEmapMgr.h"
#include "InfoMgr/GroupMgr/CGroupMgr.h"
#include "InfoMgr/LocalLogMgr/CLocalLogMgr.h"
#include "InfoMgr/NVRMgr/CNVRMgr.h"
#include "InfoMgr/RecordScheduleMgr/CRecordScheduleDBStore.h"
#include "InfoMgr/SMSMgr/CSMSMgr.h"
#include "InfoMgr/SystemCfgMgr/CSystemCfgMgr.h"
#include "InfoMgr/UserMgr/CUserMgr.h"
#include "Log/logmodule.h"
#include "PreviewEx/CWorkStateMgr.h"
#include "Public/CDebugConfig.h"
#include "Public/CErrorImplMgr.h"
#include "Public/CPasswordStorageMgr.h"
#include "Public/CSingleton.h"
#include "Public/KeloUtility.h"
#include "StreamClient.h"
#include "SyncTimeMgr/CSyncTimeMgr.h"
#include "XRNetSDK.h"
#include "Zul.h"

namespace Kelo7310 {

namespace {

bool bIsInit = false;
std::atomic<int> g_clientLanguageType{0};

template <class T>
T* ModuleOf() {
    return CSingleton<T>::Instance();
}

struct SModuleStep {
    std::function<void()> start;
    std::function<void()> stop;
};

// The managers in start order; UninitModule walks them backwards. Streams
// and groups refer to devices and media servers, e-maps to groups; the log
// manager and time synchronisation read the options; the alarm manager arms
// the devices and storage servers loaded before it.
const std::vector<SModuleStep>& ModuleSteps() {
    static const std::vector<SModuleStep> steps = {
        {[] { ModuleOf<CNVRMgr>()->InitNVRMgr(); }, [] { ModuleOf<CNVRMgr>()->UninitNVRMgr(); }},
        {[] { ModuleOf<CDeviceMgr>()->InitDeviceMgr(); }, [] { ModuleOf<CDeviceMgr>()->UninitDeviceMgr(); }},
        {[] { ModuleOf<CSMSMgr>()->InitSMSMgr(); }, [] { ModuleOf<CSMSMgr>()->UninitSMSMgr(); }},
        {[] { ModuleOf<CGroupMgr>()->InitGroupMgr(); }, [] { ModuleOf<CGroupMgr>()->UninitGroupMgr(); }},
        {[] { ModuleOf<CEmapMgr>()->InitEmapMgr(); }, [] { ModuleOf<CEmapMgr>()->UninitEmapMgr(); }},
        {[] { ModuleOf<CSystemCfgMgr>()->InitSystemMgr(); }, [] { ModuleOf<CSystemCfgMgr>()->UninitSystemMgr(); }},
        {[] { ModuleOf<CUserMgr>()->InitUserMgr(); }, [] { ModuleOf<CUserMgr>()->UninitUserMgr(); }},
        {[] { ModuleOf<CLocalLogMgr>()->InitLocalLogMgr(); }, [] { ModuleOf<CLocalLogMgr>()->UninitLocalLogMgr(); }},
        {[] { ModuleOf<CAlarmMgr>()->InitAlarmMgr(); }, [] { ModuleOf<CAlarmMgr>()->UninitAlarmMgr(); }},
        {[] { ModuleOf<CExceptionMgr>()->InitExceptionMgr(); },
         [] { ModuleOf<CExceptionMgr>()->UninitExceptionMgr(); }},
        {[] { ModuleOf<CWorkStateMgr>()->InitWorkStateMgr(); },
         [] { ModuleOf<CWorkStateMgr>()->UninitWorkStateMgr(); }},
        {[] { ModuleOf<CSyncTimeMgr>()->InitSyncTimeMgr(); }, [] { ModuleOf<CSyncTimeMgr>()->UninitSyncTimeMgr(); }},
    };
    return steps;
}

void LogSqliteFact(const char* format, const std::string& value) {
    ZUL_OutputDebug(format, value.c_str());
    KELO_LOG(INF, format, value.c_str());
}

void LogSqliteFact(const char* format, int value) {
    ZUL_OutputDebug(format, value);
    KELO_LOG(INF, format, value);
}

void ReleaseLibraries() { FiniStreamClientLib(); }

// Stops the managers started so far, newest first, and releases both
// libraries: a start that fails part-way leaves no worker thread behind to
// meet static destruction. A stop that fails too is logged; the first
// error is the one the caller hears.
void UndoStart(size_t started) {
    const std::vector<SModuleStep>& steps = ModuleSteps();
    for (size_t i = started; i-- > 0;) {
        try {
            steps[i].stop();
        } catch (const std::exception& error) {
            KELO_LOG(ERR, "[tq][InitModule]stopping a manager after a failed start failed: %s", error.what());
        }
    }
    ReleaseLibraries();
    NET_DVR_Cleanup();
}

void ApplyConnectTime() {
    switch (ModuleOf<CSystemCfgMgr>()->GetSystemCfg()->GetNetworkPerformance()) {
        case 0:
            NET_DVR_SetConnectTime(3000, 0);
            break;
        case 1:
            NET_DVR_SetConnectTime(15000, 0);
            break;
        case 2:
            NET_DVR_SetConnectTime(30000, 0);
            break;
        default:
            break;
    }
}

// The refusal's own words go under the message when the SDK has more to say
// than its error number's text: which file or setting to mend.
std::string NetSdkInitFailure() {
    std::string text = "Inital netsdk failed!";
    LONG number = static_cast<LONG>(NET_DVR_GetLastError());
    const char* general = NET_DVR_GetErrorMsg(&number);
    const char* last = NET_DVR_GetErrorMsg(nullptr);
    if (last != nullptr && last[0] != '\0' && (general == nullptr || std::strcmp(general, last) != 0)) {
        text += "\n";
        text += last;
    }
    return text;
}

}  // namespace

void SetClientLanguageType(int languageType) { g_clientLanguageType.store(languageType); }

int GetClientLanguageType() { return g_clientLanguageType.load(); }

void InitModule(int sdkLogLevel) {
    if (bIsInit) {
        return;
    }
    CSingleton<CDebugConfig>::Instance();
    CSingleton<CPasswordStorageMgr>::Instance();

    if (!ROV_OVO_Dazo()) {
        throw std::logic_error(NetSdkInitFailure());
    }
    if (InitStreamClientLib() == -1) {
        NET_DVR_Cleanup();
        throw std::logic_error("Initial stream clinet failed!");
    }

    const std::string sdkLogFolder = GetCurExeDir() + "log/xrnetsdk/";
    MakeFullPathDir(sdkLogFolder.c_str());
    NET_DVR_SetLogToFile(static_cast<DWORD>(sdkLogLevel), sdkLogFolder.c_str(), 1);

    LogSqliteFact("[tq] sqlite3 lib version = %s", std::string(sqlite3_libversion()));
    LogSqliteFact("[tq] sqlite3 lib version number = %d", sqlite3_libversion_number());
    LogSqliteFact(
        "[tq] The following information is very important: SQLITE_THREADSAFE = %d, if the value is not equal to 1, the "
        "client will have disastrous consequences!",
        sqlite3_threadsafe());

    CSingleton<CErrorImplMgr>::Instance();
    // The schedule templates load from the configuration database on first
    // use, whoever asks first; the store keeps no state of its own.
    static CRecordScheduleDBStore scheduleStore;
    CRecordScheduleStore::Install(&scheduleStore);

    const std::vector<SModuleStep>& steps = ModuleSteps();
    size_t started = 0;
    try {
        for (; started < steps.size(); ++started) {
            steps[started].start();
        }
    } catch (...) {
        UndoStart(started);
        throw;
    }

    ApplyConnectTime();
    ModuleOf<CRemoteConfigMgr>()->InitRemoteConfig(GetClientLanguageType(),
                                                   ModuleOf<CSystemCfgMgr>()->GetSystemCfg()->GetDeviceConfigFile());
    bIsInit = true;
}

bool UninitModule() {
    if (!bIsInit) {
        return false;
    }
    ModuleOf<CRemoteConfigMgr>()->UninitRemoteConfig();
    const std::vector<SModuleStep>& steps = ModuleSteps();
    for (size_t i = steps.size(); i-- > 0;) {
        steps[i].stop();
    }
    ReleaseLibraries();
    qDebug().nospace().noquote() << "jq mark"
                                 << " "
                                 << "UninitModule"
                                 << " call clearn up sdk";
    return NET_DVR_Cleanup() != 0;
}

}  // namespace Kelo7310
