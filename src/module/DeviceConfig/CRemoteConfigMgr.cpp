#include "DeviceConfig/CRemoteConfigMgr.h"

#include <cstring>
#include <utility>

#include "Log/logmodule.h"

namespace Kelo7310 {

namespace {

const int kRemoteWndWidth = 850;
const int kRemoteWndHeight = 650;

}  // namespace

CRemoteConfigMgr::LibraryCalls CRemoteConfigMgr::LibraryExports() {
    return LibraryCalls{
        &YK_REM_Init,           &YK_REM_Cleanup,          &YK_REM_SetLanguageType, &YK_REM_SetDefaultFilePath,
        &YK_REM_SetWndProperty, &YK_REM_GetLastErrorInfo, &YK_REM_ShowDeviceConfig};
}

CRemoteConfigMgr::CRemoteConfigMgr() : m_calls(LibraryExports()) {}

void CRemoteConfigMgr::SetErrorReporter(ErrorReporter reporter) { m_reporter = std::move(reporter); }

void CRemoteConfigMgr::SetLibraryCalls(const LibraryCalls& calls) { m_calls = calls; }

int CRemoteConfigMgr::MapLanguage(int languageType) {
    return static_cast<unsigned int>(languageType) < 2u ? languageType : 0;
}

// The library loads its translators only in the initialisation that starts
// from none, and the language call only stores the language: the clean-up
// and second initialisation make the stored language take effect.
bool CRemoteConfigMgr::InitRemoteConfig(int languageType, const std::string& defaultPath) {
    if (m_calls.init() == 0) {
        ShowRemoteConfigLastError();
        return false;
    }
    if (m_calls.setLanguageType(MapLanguage(languageType)) == 0) {
        ShowRemoteConfigLastError();
    }
    if (m_calls.setDefaultFilePath(defaultPath.c_str()) == 0) {
        ShowRemoteConfigLastError();
    }
    if (m_calls.cleanup() == 0 || m_calls.init() == 0) {
        ShowRemoteConfigLastError();
        return false;
    }
    tagYKRemWndProperty property{};
    property.iWndWidth = kRemoteWndWidth;
    property.iWndHeight = kRemoteWndHeight;
    if (m_calls.setWndProperty(&property) == 0) {
        ShowRemoteConfigLastError();
    }
    return true;
}

bool CRemoteConfigMgr::UninitRemoteConfig() { return m_calls.cleanup() != 0; }

bool CRemoteConfigMgr::SetLanguageType(int languageType) {
    if (m_calls.setLanguageType(MapLanguage(languageType)) == 0) {
        ShowRemoteConfigLastError();
        return false;
    }
    return true;
}

bool CRemoteConfigMgr::SetDefaultPath(const std::string& path) {
    if (m_calls.setDefaultFilePath(path.c_str()) == 0) {
        ShowRemoteConfigLastError();
        return false;
    }
    return true;
}

// The program does not know a device's matrix: the request names none,
// since the library would take matrix login and slot 0 for a device's of
// its own and send its log searches and its closing there.
tagYKRemDeviceCongfigIn CRemoteConfigMgr::DeviceRequest(const std::string& userName, QWidget* parent) {
    tagYKRemDeviceCongfigIn request;
    std::memset(&request, 0, sizeof(request));
    std::strncpy(request.szUserName, userName.c_str(), sizeof(request.szUserName) - 1);
    request.pParentWnd = parent;
    request.iMatrixUserID = -1;
    request.iSlotNum = -1;
    return request;
}

bool CRemoteConfigMgr::ShowEncodeDeviceRemoteConfig(int loginId, const std::string& userName, QWidget* parent) {
    tagYKRemDeviceCongfigIn request = DeviceRequest(userName, parent);
    if (m_calls.showDeviceConfig(loginId, &request) == 0) {
        ShowRemoteConfigLastError(parent);
        return false;
    }
    return true;
}

void CRemoteConfigMgr::ShowRemoteConfigLastError(QWidget* parent) {
    int length = 0;
    const char* text = m_calls.getLastErrorInfo(&length);
    const std::string message = text != nullptr ? text : "";
    if (m_reporter) {
        m_reporter(message, parent);
    } else {
        KELO_LOG(ERR, "[tq][CRemoteConfigMgr]remote configuration library error: %s", message.c_str());
    }
}

}  // namespace Kelo7310
