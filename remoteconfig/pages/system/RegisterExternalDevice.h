#ifndef YK_CONFIG_PAGES_SYSTEM_REGISTEREXTERNALDEVICE_H
#define YK_CONFIG_PAGES_SYSTEM_REGISTEREXTERNALDEVICE_H

#include "system/ExternalModuleSession.h"

namespace YKConfig {

// The SDK's callback of the automatic registration of the panel's
// external modules; `user` is the session object.
void fRegisterExternalDevice(DWORD type, void* buffer, DWORD length, void* user);

// The automatic registration of the panel's external modules (remote
// configuration 2042).
class RegisterExternalDevice : public ExternalModuleSession {
    Q_OBJECT

public:
    explicit RegisterExternalDevice(QObject* parent = nullptr);

    // True when a session was started.
    bool startRegister(int userID) { return Start(userID); }
    void stopRegister() { Stop(); }
};

}  // namespace YKConfig

#endif
