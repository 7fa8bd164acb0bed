#include "DeviceManage/CLoadPicThread.h"

#include <QMutexLocker>

#include "InfoMgr/DeviceMgr/ChannelPicture/CChanelPicture.h"
#include "Public/CHandleException.h"
#include "Zul.h"

using Kelo7310::CChannel;
using Kelo7310::CDevice;
using Kelo7310::CHandle;

CLoadPicThread::CLoadPicThread(QObject* parent) : CCountedThread(parent) {}

CLoadPicThread::~CLoadPicThread() {
    stop();
    wait();
}

bool CLoadPicThread::ApplyPicture(const CHandle<CDevice>& device, const CHandle<CChannel>& channel) {
    QMutexLocker start(&m_startLock);
    {
        QMutexLocker list(&m_listLock);
        m_listRequests.append(tagChannelSnapshot{device, channel});
    }
    if (m_bRunning.load(std::memory_order_acquire)) {
        // The worker tests the queue under the start lock before it ends,
        // so it will take this one; a lingering worker takes it at once.
        WakeWorker();
        return true;
    }
    // A worker whose flag is clear takes nothing more. It may still need
    // the start lock on its way out, so it is not held while it ends.
    start.unlock();
    wait();
    start.relock();
    if (!m_bRunning.load(std::memory_order_acquire)) {
        m_bRunning.store(true, std::memory_order_release);
        CCountedThread::start(QThread::InheritPriority);
    }
    return true;
}

void CLoadPicThread::stop() {
    m_bRunning.store(false, std::memory_order_release);
    WakeWorker();
}

void CLoadPicThread::WakeWorker() {
    {
        // Taken so that a linger between its test and its wait is not missed.
        std::lock_guard<std::mutex> lock(m_wakeMutex);
        MarkCountedBusy();
    }
    m_wakeCond.notify_all();
}

int CLoadPicThread::PendingCount() const {
    QMutexLocker list(&m_listLock);
    return m_listRequests.size();
}

bool CLoadPicThread::TakeRequest(tagChannelSnapshot& request) {
    QMutexLocker list(&m_listLock);
    if (m_listRequests.isEmpty()) {
        return false;
    }
    request = m_listRequests.takeFirst();
    return true;
}

void CLoadPicThread::Capture(const tagChannelSnapshot& request) {
    // The operator may remove the device while its camera is pictured: the
    // pins make the removal wait for this capture instead of freeing the
    // objects under it. The channel is pinned only after the login, which may
    // replace the device's channels and so wait for their pins itself.
    const CHandle<CDevice>::CPin device = request.hDevice.Pin();
    if (!device) {
        return;  // deleted while queued: nothing to picture
    }
    try {
        if (!device->IsLogin()) {
            device->Login();
        }
        const CHandle<CChannel>::CPin channel = request.hChannel.Pin();
        if (!channel) {
            return;
        }
        Kelo7310::CChanelPicture::GetPicturePath(request.hChannel, true);
    } catch (const Kelo7310::CHandleException&) {
        // Deleted while queued: nothing to picture.
    }
}

void CLoadPicThread::Linger() {
    std::unique_lock<std::mutex> lock(m_wakeMutex);
    ZUL_WaitFor(m_wakeCond, lock, kLingerMs,
                [this] { return !m_bRunning.load(std::memory_order_acquire) || PendingCount() > 0; });
}

void CLoadPicThread::run() {
    const CountedRun counted(*this);
    while (m_bRunning.load(std::memory_order_acquire)) {
        tagChannelSnapshot request;
        while (m_bRunning.load(std::memory_order_acquire) && TakeRequest(request)) {
            Capture(request);
            request = tagChannelSnapshot();
        }
        Linger();
        if (!m_bRunning.load(std::memory_order_acquire)) {
            break;
        }
        QMutexLocker start(&m_startLock);
        if (PendingCount() == 0) {
            m_bRunning.store(false, std::memory_order_release);
        }
    }
}
