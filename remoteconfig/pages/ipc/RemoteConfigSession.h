#ifndef YK_CONFIG_PAGES_IPC_REMOTECONFIGSESSION_H
#define YK_CONFIG_PAGES_IPC_REMOTECONFIGSESSION_H

#include <QByteArray>
#include <QObject>

#include <atomic>

namespace YKConfig {

class IPageServices;

// One long configuration of a device (NET_DVR_StartRemoteConfig) whose
// results come through the SDK's callback on an SDK thread. The helper
// lives on the GUI thread, which alone starts and stops it; the callback
// touches nothing but a copy of the SDK's bytes, which travels as a
// QByteArray through a queued connection, so a report still queued when the
// helper goes is freed with the queue. Reports of a session that was stopped
// are dropped on arrival, and no callback runs after Stop or the destructor
// returned (the SDK's stop waits for a callback in flight).
class RemoteConfigSession : public QObject {
    Q_OBJECT

public:
    // `recordSize`: the most bytes a report carries; longer data is cut.
    explicit RemoteConfigSession(int recordSize, QObject* parent = nullptr);
    ~RemoteConfigSession() override;

    // The SDK's callback of a session: state, data, data length, user.
    using Callback = void (*)(unsigned int state, void* data, unsigned int length, void* user);

    // Stops an open session first. False, with the handle -1, when the SDK
    // refused the new one (its error stays for the services' SdkLastError).
    // `callback` is what the SDK calls, with this helper as its user
    // pointer; a page's own callback hands its arguments on to Relay. The
    // session is started and stopped through `sdk`, the page's services,
    // which outlive the session.
    bool Start(IPageServices& sdk, int userID, unsigned int command, const void* request, unsigned int requestSize,
               Callback callback = &RemoteConfigSession::Relay);
    // Ends the open session, if any.
    void Stop();
    bool IsRunning() const { return m_lHandle >= 0; }
    int Handle() const { return m_lHandle; }
    int RecordSize() const { return m_recordSize; }

    // What the callback makes of the SDK's data: at most `recordSize` bytes,
    // nothing from a null buffer.
    static QByteArray CopyRecord(const void* data, unsigned int length, int recordSize);
    // On the SDK thread: copies the data and queues it to the helper the
    // user pointer names; nothing without one.
    static void Relay(unsigned int state, void* data, unsigned int length, void* user);

signals:
    // On the GUI thread, for the open session only.
    void SignalReport(unsigned int state, QByteArray data);
    // From the SDK thread to the helper's own thread; internal.
    void SignalArrived(unsigned int state, QByteArray data, unsigned int generation, QPrivateSignal);

private:
    void OnArrived(unsigned int state, const QByteArray& data, unsigned int generation);

    const int m_recordSize;
    int m_lHandle = -1;
    // The services the open session was started through.
    IPageServices* m_sdk = nullptr;
    // Which session a report belongs to: a new one for each start and each
    // stop, so a report queued before a stop is recognised after it.
    std::atomic<unsigned int> m_generation{0};
};

}  // namespace YKConfig

#endif
