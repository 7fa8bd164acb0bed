// The program's entry, timed: prints the milliseconds from the entry's call
// to the main window's first show, then ends the program in order. Every
// dialog is answered through the modal seam (a question with yes, anything
// else closed), so a site with automatic login starts unattended.
#include "Frame/CMainWindow.h"
#include "KeloEntry.h"
#include "Public/CModalSeam.h"

#include <QCoreApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QThread>
#include <QTimer>

#include <cstdio>

namespace {

QElapsedTimer g_sinceEntry;
qint64 g_firstShowMs = -1;

class FirstShowProbe : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show && g_firstShowMs < 0 && qobject_cast<CMainWindow*>(watched) != nullptr) {
            g_firstShowMs = g_sinceEntry.elapsed();
            // The splash screen handles events while it waits for the window,
            // before the main loop runs; a quit asked there would be lost.
            auto* timer = new QTimer(qApp);
            QObject::connect(timer, &QTimer::timeout, qApp, [timer] {
                if (QThread::currentThread()->loopLevel() > 0) {
                    timer->stop();
                    QCoreApplication::quit();
                }
            });
            timer->start(5);
        }
        return false;
    }
};

FirstShowProbe g_probe;

}  // namespace

int main(int argc, char* argv[]) {
    qAddPreRoutine([] { qApp->installEventFilter(&g_probe); });
    CModalSeam::SetDialogHook([](QDialog&) { return int(QDialog::Accepted); });
    g_sinceEntry.start();
    const int status = KeloEntry(argc, argv);
    std::printf("first-show-ms %lld status %d\n", static_cast<long long>(g_firstShowMs), status);
    return g_firstShowMs < 0 ? 2 : status;
}
