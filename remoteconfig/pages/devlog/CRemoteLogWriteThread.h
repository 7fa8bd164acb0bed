#ifndef YK_CONFIG_PAGES_DEVLOG_CREMOTELOGWRITETHREAD_H
#define YK_CONFIG_PAGES_DEVLOG_CREMOTELOGWRITETHREAD_H

#include <QString>

#include "Public/Base/CCountedThread.h"

class QAbstractItemModel;

namespace YKConfig {

// Writes a device log page's result table into a log export file (one
// RemoteLog section) on its own thread, so the page can show its busy dialog
// meanwhile. The page sets the fields, connects SendWriteOver, starts it,
// keeps the model unchanged until the result arrives and then destroys it.
class CRemoteLogWriteThread : public CCountedThread {
    Q_OBJECT

public:
    CRemoteLogWriteThread();
    // Waits for the thread.
    ~CRemoteLogWriteThread() override;

    QString m_strFilePath;                   // the file the operator chose, used as it stands
    QAbstractItemModel* m_pModel = nullptr;  // not owned; every column is written, hidden or not

signals:
    // 1 written, 0 the file cannot be opened, 2 writing or replacing it
    // failed (an earlier file of that name is left whole). The last thing
    // the thread does.
    void SendWriteOver(int result);

protected:
    void run() override;
};

}  // namespace YKConfig

#endif
