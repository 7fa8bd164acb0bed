#include "common/CCopyToBaseThread.h"

#include <QDebug>
#include <QMutexLocker>

#include "CPageContext.h"
#include "Zul.h"

namespace YKConfig {

namespace {

// The copy opens with a fixed pause, on the program's clock, so that a test
// steps past it instead of waiting it out.
constexpr int kCopyStartPauseMs = 1000;

}  // namespace

CCopyToBaseThread::CCopyToBaseThread(QObject* parent) : CCountedThread(parent) {}

CCopyToBaseThread::~CCopyToBaseThread() { wait(); }

void CCopyToBaseThread::SetCopyParam(CDevConfigUnify* hub, int source, const std::vector<int>& targets) {
    m_pHub = hub;
    m_iSource = source;
    m_targets = targets;
}

void CCopyToBaseThread::GetErrorCodes(std::map<int, int>& errors) const {
    const QMutexLocker locker(&m_lock);
    errors = m_errors;
}

void CCopyToBaseThread::OnStopCopy() {
    {
        const QMutexLocker locker(&m_lock);
        m_bStop = true;
    }
    wait();
}

bool CCopyToBaseThread::StopAsked() const {
    const QMutexLocker locker(&m_lock);
    return m_bStop;
}

void CCopyToBaseThread::run() {
    const CountedRun counted(*this);
    ZUL_Sleep(kCopyStartPauseMs);
    {
        const QMutexLocker locker(&m_lock);
        m_errors.clear();
    }
    if (m_targets.empty() || m_iSource < 0) {
        return;
    }
    const int total = static_cast<int>(m_targets.size());
    bool failed = false;
    int done = 1;
    for (const int target : m_targets) {
        if (StopAsked()) {
            break;
        }
        qDebug() << "vqz"
                 << "copy " << m_iSource << " to " << target;
        if (Copy(target, m_iSource)) {
            emit Copyed(target);
            qDebug() << "vqz"
                     << "emit signal Copyed(param) param = " << target;
        } else {
            const int error = static_cast<int>(CPageContext(m_pHub).Services().SdkLastError());
            const QMutexLocker locker(&m_lock);
            m_errors[target] = error;
            failed = true;
        }
        emit CopyProgressChanged(done, total);
        ++done;
    }
    // Told outside the lock: a receiver connected directly may ask for the
    // errors or stop again.
    if (StopAsked()) {
        emit CopyStoped();
    } else {
        emit CopyToFinished(!failed);
    }
}

}  // namespace YKConfig
