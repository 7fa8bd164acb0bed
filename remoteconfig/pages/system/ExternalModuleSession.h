#ifndef YK_CONFIG_PAGES_SYSTEM_EXTERNALMODULESESSION_H
#define YK_CONFIG_PAGES_SYSTEM_EXTERNALMODULESESSION_H

#include <QObject>

#include "XRNetSDK.h"

namespace YKConfig {

// One remote-configuration session of an alarm panel's external modules
// (the search or the registration), whose device reports only through the
// SDK's callback. The object lives on the GUI thread, which alone starts and
// stops the session and reads its handle; the callback runs on an SDK thread
// and does nothing but emit, so receivers connect queued. Destroying the
// object stops its open session, and the SDK's stop waits for a callback in
// flight, so none reaches a destroyed object.
class ExternalModuleSession : public QObject {
    Q_OBJECT

public:
    ~ExternalModuleSession() override;

    // The session's handle, -1 while none is open.
    int Handle() const { return m_lHandle; }
    // What a callback of the session reports, on the calling thread.
    void Report(unsigned int type, const void* buffer, unsigned int length);

signals:
    void signalSuccess();
    void signalFailed();
    void signalProcess(int progress);

protected:
    ExternalModuleSession(unsigned int command, NET_DVR_REMOTE_CONFIG_CALLBACK callback, QObject* parent);
    // Stops an open session first; false (the error logged and recorded)
    // when the device refused the new one.
    bool Start(int userID);
    void Stop();

private:
    const unsigned int m_command;
    const NET_DVR_REMOTE_CONFIG_CALLBACK m_callback;
    int m_lHandle = -1;
};

}  // namespace YKConfig

#endif
