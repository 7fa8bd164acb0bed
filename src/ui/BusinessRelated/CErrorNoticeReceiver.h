#ifndef KELO_UI_CERRORNOTICERECEIVER_H
#define KELO_UI_CERRORNOTICERECEIVER_H

#include <QString>
#include <QStringList>

#include <mutex>

#include "Public/CErrorImpl.h"

class QWidget;

namespace Kelo7310 {
class CError;
}

// Takes the core's notices off the error registry: errors that tell the
// operator something to do without being fatal (stored passwords this
// computer's key cannot reveal, a password the key at hand may not store).
// Each becomes an event row of the notification service at once. Until the
// main window stands there is nothing to show a toast beside, so a notice of
// the start-up is kept and shown whole in a message box over the window;
// later ones are toasts. Every other error is left to the receivers that end
// the program. Receive runs on the reporting thread with the registry locked,
// and the service only queues its work, so it is safe there.
class CErrorNoticeReceiver : public Kelo7310::CErrorImpl {
public:
    // Registers with the core's error registry for its whole life.
    CErrorNoticeReceiver();
    ~CErrorNoticeReceiver();
    CErrorNoticeReceiver(const CErrorNoticeReceiver&) = delete;
    CErrorNoticeReceiver& operator=(const CErrorNoticeReceiver&) = delete;

    // True for a notice (taken, also when no service runs to show it).
    bool Receive(const Kelo7310::CError* error) override;

    // The main window stands: the notices kept so far are shown over it, on
    // the GUI thread, and the later ones as toasts.
    void ShowKeptNotices(QWidget* window);

    // The user's text of a notice, empty for any other error.
    static QString NoticeText(const Kelo7310::CError& error);

private:
    std::mutex m_mutex;
    bool m_windowStands = false;
    QStringList m_kept;
};

#endif
