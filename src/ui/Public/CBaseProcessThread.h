#ifndef KELO_UI_PUBLIC_CBASEPROCESSTHREAD_H
#define KELO_UI_PUBLIC_CBASEPROCESSTHREAD_H

#include <QString>
#include "Public/Base/CCountedThread.h"

// A one-shot worker for a long database operation that the GUI thread waits
// for behind its busy dialog. run() calls Process() once and then emits
// SignalStopThread(); the starter reads m_bResult and m_strError after that
// signal has reached it (connect it queued: it is emitted on the worker).
//
// Destruction waits for a running Process() to return. Every derived class
// waits in its own destructor too, so none of its members is released under
// a running Process().
class CBaseProcessThread : public CCountedThread {
    Q_OBJECT

public:
    CBaseProcessThread();
    ~CBaseProcessThread() override;

    void run() override;
    // Performs the operation; leaves m_bResult and m_strError set and
    // returns m_bResult.
    virtual bool Process() = 0;

    // The success outcome: no error text, result true.
    void Reset() const;

    mutable bool m_bResult;
    mutable QString m_strError;

signals:
    void SignalStopThread();
};

#endif
