#ifndef KELO_UI_CDEVICECHANGETHREAD_H
#define KELO_UI_CDEVICECHANGETHREAD_H

#include <QString>

#include <functional>

#include "Public/Base/CCountedThread.h"
#include "Public/CHandleException.h"

class QWidget;

// Runs a change of a registered device or server, and the login after it, on
// its own thread while the caller waits in a busy dialog that cannot be
// cancelled. The change waits for the device's login lock, which a login
// elsewhere may hold for as long as the device takes to answer: the window
// must go on drawing, playing and showing alarms meanwhile.
class CDeviceChangeThread : public CCountedThread {
    Q_OBJECT

public:
    explicit CDeviceChangeThread(std::function<void()> work);
    // The work touches what the caller owns: it is waited for, never left.
    ~CDeviceChangeThread() override;

    // Starts the work and returns once it has ended. The busy dialog may end
    // first (its window going away, a test's answer): the work is waited for
    // all the same, so the caller reads its results only when they are made.
    void RunBehindBusyDialog(QWidget* parent);

    static QString BusyTitle();

    // The login of a device or server just stored, behind the busy dialog;
    // the handle may be removed meanwhile, which leaves nothing to show.
    enum class LoginOutcome { LoggedIn, Failed, Removed };
    template <class Handle>
    static LoginOutcome LoginBehindBusyDialog(const Handle& target, QWidget* parent) {
        LoginOutcome outcome = LoginOutcome::Failed;
        CDeviceChangeThread login([&target, &outcome] {
            try {
                outcome = target->Login() ? LoginOutcome::LoggedIn : LoginOutcome::Failed;
            } catch (const Kelo7310::CHandleException&) {
                outcome = LoginOutcome::Removed;
            }
        });
        login.RunBehindBusyDialog(parent);
        return outcome;
    }

signals:
    void SignalChangeEnd();

protected:
    void run() override;

private:
    const std::function<void()> m_work;
};

#endif
