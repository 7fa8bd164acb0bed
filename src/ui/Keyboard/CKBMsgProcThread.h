#ifndef KELO_UI_CKBMSGPROCTHREAD_H
#define KELO_UI_CKBMSGPROCTHREAD_H

#include <QMutex>
#include <QWaitCondition>

#include "Public/Base/CCountedThread.h"

// Turns control keyboard commands (custom events of type 1106, posted from
// any thread) into PTZ commands and play-window moves of the live view.
// Lives on the GUI thread as the keyboard's member; its customEvent runs
// there. It is never started: the events are its whole job.
class CKBMsgProcThread : public CCountedThread {
    Q_OBJECT

public:
    static constexpr int kCommandEvent = 1106;

    // What the keyboard remembers between commands.
    struct KBState {
        int currentCommand = -1;
        int lastCommand = -1;
        bool switchWindowMode = false;
    };
    // What one command asks of the live view.
    struct KBStep {
        enum Kind { Nothing, Ptz, MoveSelection };
        enum Notice { NoNotice, SwitchWindowNotice, PtzNotice };
        Kind kind = Nothing;
        int command = -1;
        int stop = 0;
        int speed = 0;
        int direction = 0;
        Notice notice = NoNotice;
    };

    CKBMsgProcThread() = default;
    ~CKBMsgProcThread() override;

    // The whole rule from an action, its number and the keyboard's state to
    // the live view's call; changes the state as the command does.
    static KBStep Step(KBState& state, int action, int number);
    // The network device SDK's PTZ command of an action; -1 without one.
    static int PtzCommandOf(int action);

    void run() override { const CountedRun counted(*this); }
    void stop();
    void StartNow();
    const KBState& State() const { return m_state; }

protected:
    void customEvent(QEvent* event) override;

private:
    bool m_bStop = false;
    QWaitCondition m_wait;
    QMutex m_mutex;
    KBState m_state;
};

#endif
