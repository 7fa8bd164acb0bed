#include "ipc/RemoteConfigSession.h"

#include <algorithm>

#include "IPageServices.h"
#include "YKRemOutputDebug.h"

namespace YKConfig {

RemoteConfigSession::RemoteConfigSession(int recordSize, QObject* parent)
    : QObject(parent), m_recordSize(std::max(0, recordSize)) {
    // Queued even though the signal and the slot share an object: the signal
    // is emitted on an SDK thread and the slot must run on this one.
    connect(this, &RemoteConfigSession::SignalArrived, this, &RemoteConfigSession::OnArrived, Qt::QueuedConnection);
}

RemoteConfigSession::~RemoteConfigSession() { Stop(); }

QByteArray RemoteConfigSession::CopyRecord(const void* data, unsigned int length, int recordSize) {
    if (data == nullptr || recordSize <= 0) {
        return QByteArray();
    }
    const int size = static_cast<int>(std::min<unsigned int>(length, static_cast<unsigned int>(recordSize)));
    return QByteArray(static_cast<const char*>(data), size);
}

bool RemoteConfigSession::Start(IPageServices& sdk, int userID, unsigned int command, const void* request,
                                unsigned int requestSize, Callback callback) {
    Stop();
    ++m_generation;
    // The SDK takes a writable buffer but reads it only; a copy keeps the
    // caller's request const.
    QByteArray input(static_cast<const char*>(request), request != nullptr ? static_cast<int>(requestSize) : 0);
    const int handle = sdk.StartRemoteConfig(userID, command, request != nullptr ? input.data() : nullptr,
                                             static_cast<unsigned>(input.size()),
                                             callback != nullptr ? callback : &RemoteConfigSession::Relay, this);
    if (handle < 0) {
        ++m_generation;
        m_lHandle = -1;
        YK_REM_OutputDebug(YK_REM_LOG_ERROR, "NET_DVR_StartRemoteConfig %u failed, error %u", command,
                           sdk.SdkLastError());
        return false;
    }
    m_sdk = &sdk;
    m_lHandle = handle;
    return true;
}

void RemoteConfigSession::Stop() {
    if (m_lHandle < 0) {
        return;
    }
    if (m_sdk != nullptr && !m_sdk->StopRemoteConfig(m_lHandle)) {
        YK_REM_OutputDebug(YK_REM_LOG_ERROR, "NET_DVR_StopRemoteConfig failed, error %u", m_sdk->SdkLastError());
    }
    // Whatever the SDK answered, the handle is given up: a second stop of it
    // could only fail again, and its reports are no longer wanted.
    m_lHandle = -1;
    ++m_generation;
}

void RemoteConfigSession::Relay(unsigned int state, void* data, unsigned int length, void* user) {
    auto* session = static_cast<RemoteConfigSession*>(user);
    if (session == nullptr) {
        return;
    }
    emit session->SignalArrived(state, CopyRecord(data, length, session->m_recordSize), session->m_generation.load(),
                                QPrivateSignal());
}

void RemoteConfigSession::OnArrived(unsigned int state, const QByteArray& data, unsigned int generation) {
    if (m_lHandle < 0 || generation != m_generation.load()) {
        return;
    }
    emit SignalReport(state, data);
}

}  // namespace YKConfig
