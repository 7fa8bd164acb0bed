#include "ConfigWithDevThread.h"

#include <QMetaType>

#include "CDevConfigUnify.h"

namespace YKConfig {

namespace {

// Pages connect to the end signal by its signature, which names the
// runtime's type; queued connections need it known by that name.
void RegisterConfigThreadTypes() {
    static const int registered = qRegisterMetaType<ZUL_INT32>("ZUL_INT32");
    (void)registered;
}

}  // namespace

ConfigWithDevThread::ConfigWithDevThread() : CCountedThread(nullptr), m_seat([this] { Halt(); }) {
    RegisterConfigThreadTypes();
}

ConfigWithDevThread::~ConfigWithDevThread() {
    m_seat.Leave();
    Halt();
}

void ConfigWithDevThread::Halt() {
    if (isRunning()) {
        m_bEndReported.store(true);
        m_bStop.store(true);
        requestInterruption();
        wait();
    }
}

void ConfigWithDevThread::SetConfigUnify(CDevConfigUnify* hub) {
    m_pConfigUnify = hub;
    m_seat.Join(hub != nullptr ? hub->Workers() : nullptr);
}

void ConfigWithDevThread::GetConfig(int id, const QList<int>& channels) { Request(ReadChannels, id, channels); }

void ConfigWithDevThread::UpdateToDevice(int id, const QList<int>& channels) { Request(WriteChannels, id, channels); }

void ConfigWithDevThread::GetConfig(int id) { Request(ReadDevice, id, QList<int>()); }

void ConfigWithDevThread::UpdateToDevice(int id) { Request(WriteDevice, id, QList<int>()); }

void ConfigWithDevThread::ExceptionStopByUser() {
    if (isRunning() && AskStop()) {
        emit ConfigWithDevByAll(2);
    }
}

bool ConfigWithDevThread::AskStop() {
    if (m_bStop.exchange(true)) {
        return false;
    }
    requestInterruption();
    return !m_bEndReported.exchange(true);
}

void ConfigWithDevThread::Request(EMode mode, int id, const QList<int>& channels, bool refresh) {
    if (isRunning()) {
        if (AskStop()) {
            emit ConfigWithDevByAll(2);
        }
        wait();
    }
    m_iMode = mode;
    m_iConfigID = id;
    m_channels = channels;
    m_bRefresh = refresh;
    m_seat.Rearm();
    m_failures.Clear();
    m_bStop.store(false);
    m_bEndReported.store(false);
    start(QThread::InheritPriority);
}

bool ConfigWithDevThread::Step(int channel) {
    switch (m_iMode) {
        case ReadChannels:
            return m_pConfigUnify->GetConfig(m_iConfigID, channel, nullptr, m_bRefresh ? 1 : 0) != 0;
        case WriteChannels:
            return m_pConfigUnify->UpdateToDevice(m_iConfigID, channel) != 0;
        case ReadDevice:
            return m_pConfigUnify->GetConfig(m_iConfigID, nullptr, 0) != 0;
        case WriteDevice:
            return m_pConfigUnify->UpdateToDevice(m_iConfigID) != 0;
        default:
            return false;
    }
}

void ConfigWithDevThread::run() {
    const CountedRun counted(*this);
    if (m_pConfigUnify == nullptr) {
        return;
    }
    bool failed = false;
    if (m_iMode == ReadChannels || m_iMode == WriteChannels) {
        for (const int channel : m_channels) {
            if (m_bStop.load()) {
                return;
            }
            const bool done = Step(channel);
            // The call in progress may finish; what it found is no longer
            // wanted once the run was stopped.
            if (m_bStop.load()) {
                return;
            }
            if (!done) {
                // Taken on the worker, whose error store holds it.
                m_failures.Keep(channel);
            }
            failed = failed || !done;
            emit ConfigWithDevByChannel(done ? 0 : 1, channel);
        }
    } else if (m_iMode == ReadDevice || m_iMode == WriteDevice) {
        if (m_bStop.load()) {
            return;
        }
        failed = !Step(-1);
        if (failed) {
            m_failures.Keep(-1);
        }
    }
    if (!m_bEndReported.exchange(true)) {
        emit ConfigWithDevByAll(failed ? 1 : 0);
    }
}

}  // namespace YKConfig
