#ifndef KELO_UI_LOCALLOG_CLOGWRITETHREAD_H
#define KELO_UI_LOCALLOG_CLOGWRITETHREAD_H

#include <QString>

#include "Public/Base/CCountedThread.h"

class QAbstractItemModel;

// Writes the local log page's result table into a log export file on its
// own thread. The caller sets the fields, starts it, keeps the model
// unchanged until SendWriteOver arrives and then destroys it.
class CLogWriteThread : public CCountedThread {
    Q_OBJECT

public:
    CLogWriteThread();
    // Waits for the thread.
    ~CLogWriteThread() override;

    QString m_strFileName;                   // used as it stands
    int m_nLogType = -1;                     // the kind that gets the rows: 0 alarm, 1 operation, 2 system
    QAbstractItemModel* m_pModel = nullptr;  // not owned

signals:
    // 1 written, 0 the file cannot be opened, 2 writing or replacing it
    // failed (an earlier file of that name is left whole).
    void SendWriteOver(int result);

protected:
    void run() override;
};

#endif
