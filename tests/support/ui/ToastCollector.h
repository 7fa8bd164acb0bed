#ifndef KELO_TESTS_UI_TOASTCOLLECTOR_H
#define KELO_TESTS_UI_TOASTCOLLECTOR_H

#include "BusinessRelated/CBusinessInterfaceMgr.h"

#include <QCoreApplication>
#include <QString>
#include <QThread>
#include <QWidget>

#include <vector>

namespace kelotest {

// The notification service for one test, collecting the toasts it is asked
// for instead of showing them, and whether they reached the GUI thread.
class ToastCollector {
public:
    ToastCollector() : m_service(new CBusinessInterfaceMgr(nullptr)) {
        CBusinessInterfaceMgr::m_sInstance = m_service;
        QObject::connect(m_service, &CBusinessInterfaceMgr::SignalShowInformationAtScreenRightBottom, m_service,
                         [this](const QString& text, QWidget*, bool) {
                             m_toasts.push_back(text);
                             m_onGuiThread = QThread::currentThread() == QCoreApplication::instance()->thread();
                         });
    }
    ~ToastCollector() {
        CBusinessInterfaceMgr::m_sInstance = nullptr;
        delete m_service;
    }
    ToastCollector(const ToastCollector&) = delete;
    ToastCollector& operator=(const ToastCollector&) = delete;

    // Toasts asked for since the last call, once delivered.
    std::vector<QString> Take() {
        QCoreApplication::processEvents();
        std::vector<QString> toasts;
        toasts.swap(m_toasts);
        return toasts;
    }
    bool LastOnGuiThread() const { return m_onGuiThread; }

private:
    CBusinessInterfaceMgr* m_service;
    std::vector<QString> m_toasts;
    bool m_onGuiThread = false;
};

}  // namespace kelotest

#endif
