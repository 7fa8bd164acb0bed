#ifndef KELO_MODULE_DEVICECONFIG_CREMOTECONFIGMGR_H
#define KELO_MODULE_DEVICECONFIG_CREMOTECONFIGMGR_H

#include <functional>
#include <string>

#include "YKRemConfigApi.h"

class QWidget;

namespace Kelo7310 {

// The program's one door into the remote-configuration library: it starts
// the library at module start, hands it the settings it keeps and shuts it
// down at module stop. Reached through CSingleton<CRemoteConfigMgr>; every
// caller is on the GUI thread. The library's error texts go to the operator
// through the reporter the user interface installs.
class CRemoteConfigMgr {
public:
    // The library's exports the bridge calls; tests put recorders in.
    struct LibraryCalls {
        int (*init)();
        int (*cleanup)();
        int (*setLanguageType)(int);
        int (*setDefaultFilePath)(const char*);
        int (*setWndProperty)(const tagYKRemWndProperty*);
        const char* (*getLastErrorInfo)(int*);
        int (*showDeviceConfig)(int, tagYKRemDeviceCongfigIn*);
    };
    static LibraryCalls LibraryExports();

    // Receives the library's error text as the library wrote it, in the
    // local code page, and the widget it concerns (the user interface
    // converts and shows it).
    using ErrorReporter = std::function<void(const std::string& text, QWidget* parent)>;

    CRemoteConfigMgr();
    CRemoteConfigMgr(const CRemoteConfigMgr&) = delete;
    CRemoteConfigMgr& operator=(const CRemoteConfigMgr&) = delete;

    // Starts the library in the language and with the default folder given,
    // then sizes its windows to 850 x 650. False when the library could not
    // be started (the error has been reported).
    bool InitRemoteConfig(int languageType, const std::string& defaultPath);
    bool UninitRemoteConfig();
    bool SetLanguageType(int languageType);
    bool SetDefaultPath(const std::string& path);
    // Opens the configuration window of the logged-in device over `parent`
    // and returns once it has closed: true when a window was shown; false
    // when none could be, the error already shown to the operator.
    bool ShowEncodeDeviceRemoteConfig(int loginId, const std::string& userName, QWidget* parent);
    // Reports the calling thread's last library error; logged while no
    // reporter is installed.
    void ShowRemoteConfigLastError(QWidget* parent = nullptr);

    // The request the bridge sends for a device: the user name cut to 31
    // bytes, the parent, and no matrix.
    static tagYKRemDeviceCongfigIn DeviceRequest(const std::string& userName, QWidget* parent);

    void SetErrorReporter(ErrorReporter reporter);
    void SetLibraryCalls(const LibraryCalls& calls);

    // 0 and 1 (English, Chinese) pass; every other number becomes English.
    static int MapLanguage(int languageType);

private:
    LibraryCalls m_calls;
    ErrorReporter m_reporter;
};

}  // namespace Kelo7310

#endif
