#include "KeloEntry.h"

#include "CCapabilityFileLog.h"
#include "CExceptionReport.h"
#include "Frame/CMainWindow.h"
#include "Keyboard/CSerialKB.h"
#include "Frame/CSplashScreen.h"
#include "KeloApplication/CKeloApplication.h"
#include "Log/logmodule.h"
#include "LoginDevice/CLoginAllDevice.h"
#include "PreviewEx/CWorkStateMgr.h"
#include "Public/CError.h"
#include "BusinessRelated/CBusinessInterfaceMgr.h"
#include "Frame/CPageTable.h"
#include "Public/CProgramProvider.h"
#include "ResourceModel/CModelManager.h"
#include "Public/CSingleton.h"
#include "Public/CWidgetUpdatesSwitch.h"
#include "Public/Dialog/CWarningDlg.h"
#include "Public/GuiUtility.h"
#include "Public/KeloUtility.h"

#include <QObject>
#include <QTextCodec>

#include <sys/resource.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <new>
#include <stdexcept>
#include <string>

namespace {

constexpr int kDeclined = -1;
constexpr rlim_t kOpenFiles = 2048;

// The log folder is "Log/" in the program's folder, the one the core keeps
// all its files in (an installation folder of its own when one is set); an
// unknown folder leaves the choice of folder to the log service and the
// report's folder empty.
std::string StartFileLog() {
    const std::string& programFolder = Kelo7310::GetCurExeDir();
    if (programFolder.empty()) {
        EnableTarget(LOG_TO_FILE, nullptr, 0, 0);
        return std::string();
    }
    std::string folder = programFolder + "Log/";
    if (folder.size() > 259) {
        folder.resize(259);
    }
    // Size 0: the default 2 MiB per file; wrap 0: numbers rise through the run.
    EnableTarget(LOG_TO_FILE, folder.c_str(), 0, 0);
    return folder;
}

// Every line queued so far reaches the file before the target goes off.
void StopFileLog() { ShutdownLogService(); }

// A fatal error that arrived during a start-up step is shown now, and the
// start-up goes no further.
bool Broken(CKeloApplication& app) {
    if (!app.IsFatal()) {
        return false;
    }
    app.FlushExitMessage();
    return true;
}

int Run(CKeloApplication& app, std::string& workState, bool& loadingDatabase) {
    const QString title = qKelo7310::GetWindowTitle();
    if (app.isRunning()) {
        CWarningDlg::ShowMessageInfo(title, QObject::tr("Client is already running."), nullptr);
        return 0;
    }
    if (!app.IsAvailableDesktop() &&
        CWarningDlg::CheckMessageInfo(
            title, QObject::tr("Display resolution less than 1024*768,are you sure to start the program?"), nullptr) !=
            1) {
        return kDeclined;
    }
    try {
        loadingDatabase = true;
        if (!app.LoadDataBase()) {
            return kDeclined;
        }
        loadingDatabase = false;
    } catch (const std::logic_error& e) {
        // A closed library that does not start leaves no core to run on.
        CWarningDlg::ShowMessageInfo(title, QString::fromLocal8Bit(e.what()), nullptr);
        return kDeclined;
    }
    if (Broken(app) || !app.ShowLogin() || Broken(app)) {
        return kDeclined;
    }
    QApplication::setOverrideCursor(Qt::WaitCursor);
    CSplashScreen* splash = app.ShowSplash();
    CLoginAllDevice login;
    login.LoginAll();
    QApplication::restoreOverrideCursor();
    if (Broken(app)) {
        return kDeclined;
    }
    app.InitSerialKB();

    CMainWindow window(nullptr);
    QObject::connect(&app, &CKeloApplication::SignalCloseWindow, &window, &CMainWindow::OnCloseWindow);
    Kelo7310::CSingleton<CSerialKB>::Instance()->SetParentWnd(&window);
    window.show();
    if (splash != nullptr) {
        splash->finish(&window);
    }
    app.DeliverPendingClose();
    if (!app.IsFatal()) {
        app.ShowStartupNotices(&window);
    }
    try {
        QApplication::exec();
    } catch (const Kelo7310::CError& e) {
        workState = Kelo7310::CSingleton<Kelo7310::CWorkStateMgr>::Instance()->Log();
        throw Kelo7310::CError(e.GetFirstLevelCode(), e.GetMessage(), e.GetSecondLevelCode());
    } catch (const std::bad_alloc&) {
        workState = Kelo7310::CSingleton<Kelo7310::CWorkStateMgr>::Instance()->Log();
        throw std::bad_alloc();
    }
    login.StopAll();
    return 0;
}

}  // namespace

int KeloEntry(int argc, char* argv[]) {
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    if (sigaction(SIGPIPE, &ignore, nullptr) != 0) {
        std::perror("failed to ignore SIGPIPE: sigaction");
        ::_exit(1);
    }
    CProgramProvider::Install();
    CPageTable::Install();
    CBusinessInterfaceMgr::SetEventRowAdder(&CModelManager::AddEventRow);
    CCapabilityFileLog::Install();
    StartLogService();
    const std::string logFolder = StartFileLog();

    CKeloApplication app(QString::fromLatin1(CKeloApplication::kAppId), argc, argv);
    CWidgetUpdatesSwitch::Install();
    rlimit files{kOpenFiles, kOpenFiles};
    setrlimit(RLIMIT_NOFILE, &files);
    QTextCodec::setCodecForLocale(QTextCodec::codecForName("Utf-8"));

    std::string workState;
    bool loadingDatabase = false;
    int status = 0;
    try {
        status = Run(app, workState, loadingDatabase);
    } catch (const Kelo7310::CError& e) {
        status = CExceptionReport::ReportCError(e, logFolder, workState, loadingDatabase);
    } catch (const std::bad_alloc& e) {
        status = CExceptionReport::ReportBadAlloc(e.what(), logFolder, workState);
    }
    StopFileLog();
    return status;
}
