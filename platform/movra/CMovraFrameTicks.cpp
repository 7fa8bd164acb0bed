#include "CMovraFrameTicks.h"

#include <QCoreApplication>
#include <QTimer>

#include "CMovraSurface.h"

namespace movra {

CMovraFrameTicks& CMovraFrameTicks::Instance() {
    static CMovraFrameTicks ticks;
    return ticks;
}

void CMovraFrameTicks::Add(const std::weak_ptr<CMovraSurface>& surface, QCoreApplication* app) {
    bool start = false;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_due.push_back(surface);
        // An application that went took its timer and the start posted to it.
        if (!m_running || m_app != app) {
            m_running = true;
            m_app = app;
            start = true;
        }
    }
    if (start) {
        QMetaObject::invokeMethod(
            app, [this]() { StartOnGui(); }, Qt::QueuedConnection);
    }
}

void CMovraFrameTicks::StartOnGui() {
    if (m_timer.isNull()) {
        auto* timer = new QTimer(QCoreApplication::instance());
        timer->setTimerType(Qt::PreciseTimer);
        timer->setInterval(kTickMs);
        QObject::connect(timer, &QTimer::timeout, [this]() { Tick(); });
        m_timer = timer;
    }
    m_idle = 0;
    if (!m_timer->isActive()) {
        m_timer->start();
    }
    Tick();
}

void CMovraFrameTicks::Tick() {
    std::vector<std::weak_ptr<CMovraSurface>> due;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        due.swap(m_due);
        if (due.empty()) {
            if (++m_idle >= kIdleTicks && !m_timer.isNull()) {
                m_timer->stop();
                m_running = false;
            }
            return;
        }
    }
    m_idle = 0;
    for (const auto& weak : due) {
        if (std::shared_ptr<CMovraSurface> surface = weak.lock()) {
            surface->DrawFrame();
        }
    }
}

}  // namespace movra
