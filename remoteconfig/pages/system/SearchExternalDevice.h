#ifndef YK_CONFIG_PAGES_SYSTEM_SEARCHEXTERNALDEVICE_H
#define YK_CONFIG_PAGES_SYSTEM_SEARCHEXTERNALDEVICE_H

#include "system/ExternalModuleSession.h"

namespace YKConfig {

// The SDK's callback of the search for the panel's external modules;
// `user` is the session object.
void fSearchExternalDevice(DWORD type, void* buffer, DWORD length, void* user);

// The search for the panel's external modules (remote configuration 2041).
class SearchExternalDevice : public ExternalModuleSession {
    Q_OBJECT

public:
    SearchExternalDevice();

    // True when a session was started.
    bool startSearch(int userID) { return Start(userID); }
    void stopSearch() { Stop(); }
};

}  // namespace YKConfig

#endif
