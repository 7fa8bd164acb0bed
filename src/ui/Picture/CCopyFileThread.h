#ifndef KELO_UI_CCOPYFILETHREAD_H
#define KELO_UI_CCOPYFILETHREAD_H

#include <QStringList>

#include <atomic>
#include <functional>

#include "Public/Base/CCountedThread.h"

// Copies files for "Save as" off the GUI thread and reports the sources it
// could not copy. A stop request is seen between files: the file being
// copied is finished, the rest are reported as failed. The destructor waits
// for the copy to end.
class CCopyFileThread : public CCountedThread {
    Q_OBJECT

public:
    // Called on the worker with a file's index right before it is copied.
    // Process-wide; tests only, installed while no copy runs.
    using BeforeFileHook = std::function<void(int index)>;
    static void SetBeforeFileHook(BeforeFileHook hook);

    CCopyFileThread();
    ~CCopyFileThread() override;

    // Lists of different lengths are refused: both stay empty.
    void SetFileInfo(const QStringList& sources, const QStringList& targets, bool overwrite);
    // Every file is tried. A target that is its own source is left as it is
    // and counts as copied: copying a file onto itself could only empty it.
    bool CopyAllFiles(QStringList sources, QStringList targets, QStringList& failed, bool overwrite);

signals:
    void SendSaveFinish(bool bSuccess, const QStringList& listFailedFiles);

public slots:
    void OnStopCopyFileThread();

protected:
    void run() override;

private:
    QStringList m_listSources;
    QStringList m_listTargets;
    bool m_bOverwrite = false;
    std::atomic<bool> m_bStop{false};
};

#endif
