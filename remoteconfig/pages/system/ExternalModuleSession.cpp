#include "system/ExternalModuleSession.h"

#include "integrated/LogSDKLastError.h"
#include "system/MaintenanceRules.h"

namespace YKConfig {

ExternalModuleSession::ExternalModuleSession(unsigned int command, NET_DVR_REMOTE_CONFIG_CALLBACK callback,
                                             QObject* parent)
    : QObject(parent), m_command(command), m_callback(callback) {}

ExternalModuleSession::~ExternalModuleSession() { Stop(); }

bool ExternalModuleSession::Start(int userID) {
    // A refused stop is logged and the new session still goes ahead: the
    // operator asked for it, and the old handle is all that is lost.
    Stop();
    m_lHandle = NET_DVR_StartRemoteConfig(userID, m_command, nullptr, 0, m_callback, this);
    if (m_lHandle < 0) {
        m_lHandle = -1;
        LogSDKLastError("NET_DVR_StartRemoteConfig", -1);
        return false;
    }
    return true;
}

void ExternalModuleSession::Stop() {
    if (m_lHandle < 0) {
        return;
    }
    if (NET_DVR_StopRemoteConfig(m_lHandle)) {
        m_lHandle = -1;
        return;
    }
    LogSDKLastError("NET_DVR_StopRemoteConfig", -1);
}

void ExternalModuleSession::Report(unsigned int type, const void* buffer, unsigned int length) {
    const MaintenanceRules::Callback callback = MaintenanceRules::DecodeCallback(type, buffer, length);
    switch (callback.report) {
        case MaintenanceRules::Report::Success:
            emit signalSuccess();
            break;
        case MaintenanceRules::Report::Failed:
            emit signalFailed();
            break;
        case MaintenanceRules::Report::Progress:
            emit signalProcess(callback.progress);
            break;
        case MaintenanceRules::Report::None:
            break;
    }
}

}  // namespace YKConfig
