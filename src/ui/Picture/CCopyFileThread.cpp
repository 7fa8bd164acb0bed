/*
 * Copies paired source and target lists on a worker thread: SetFileInfo stores the lists before
 * the start, run hands them to CopyAllFiles and emits the outcome, and OnStopCopyFileThread raises
 * an atomic flag which the copy loop polls. The lists have no lock, so they must not be set while
 * the thread runs.
 */
#include "Picture/CCopyFileThread.h"

#include <QFileInfo>

#include <mutex>

#include "Public/GuiTextCodec.h"
#include "Zul.h"

namespace {

std::mutex& CopyHookLock() {
    static std::mutex lock;
    return lock;
}

CCopyFileThread::BeforeFileHook& CopyHook() {
    static CCopyFileThread::BeforeFileHook hook;
    return hook;
}

// canonicalFilePath resolves links and is empty for a missing file, so a target that does not
// exist yet never matches.
bool CopyIsSameFile(const QString& source, const QString& target) {
    const QString canonicalSource = QFileInfo(source).canonicalFilePath();
    return !canonicalSource.isEmpty() && canonicalSource == QFileInfo(target).canonicalFilePath();
}

}  // namespace

void CCopyFileThread::SetBeforeFileHook(BeforeFileHook hook) {
    std::lock_guard<std::mutex> lock(CopyHookLock());
    CopyHook() = std::move(hook);
}

CCopyFileThread::CCopyFileThread() : CCountedThread(nullptr) {}

// The members are still alive here, and run uses them until it ends.
CCopyFileThread::~CCopyFileThread() { wait(); }

void CCopyFileThread::SetFileInfo(const QStringList& sources, const QStringList& targets, bool overwrite) {
    m_listSources.clear();
    m_listTargets.clear();
    m_bOverwrite = overwrite;
    if (sources.size() != targets.size()) {
        return;
    }
    m_listSources = sources;
    m_listTargets = targets;
}

bool CCopyFileThread::CopyAllFiles(QStringList sources, QStringList targets, QStringList& failed, bool overwrite) {
    failed.clear();
    if (sources.size() != targets.size()) {
        return false;
    }
    // The hook is copied under the lock and called outside it, so a hook that calls
    // SetBeforeFileHook cannot deadlock.
    BeforeFileHook hook;
    {
        std::lock_guard<std::mutex> lock(CopyHookLock());
        hook = CopyHook();
    }
    bool result = true;
    for (int i = 0; i < sources.size(); ++i) {
        // With five files and a stop seen at i = 2, files 2, 3 and 4 are reported.
        if (m_bStop.load()) {
            failed << sources.mid(i);
            return false;
        }
        if (hook) {
            hook(i);
        }
        if (!QFileInfo::exists(sources[i])) {
            failed << sources[i];
            result = false;
            continue;
        }
        if (CopyIsSameFile(sources[i], targets[i])) {
            continue;
        }
        const QByteArray source = qKelo7310::ConvertFromUnicodeByteArray(sources[i], false);
        const QByteArray target = qKelo7310::ConvertFromUnicodeByteArray(targets[i], false);
        if (ZUL_CopyFile(source.constData(), target.constData(), overwrite ? 0 : 1) < 0) {
            failed << sources[i];
            result = false;
        }
    }
    return result;
}

void CCopyFileThread::run() {
    const CountedRun counted(*this);
    QStringList failed;
    const bool success = CopyAllFiles(m_listSources, m_listTargets, failed, m_bOverwrite);
    emit SendSaveFinish(success, failed);
}

void CCopyFileThread::OnStopCopyFileThread() { m_bStop.store(true); }
