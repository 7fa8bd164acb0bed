#include <QApplication>
#include <QMainWindow>

#include <csignal>
#include <string>

#include "CCapabilityFileLog.h"
#include "Log/logmodule.h"
#include "Public/CProgramProvider.h"
#include "Public/CWidgetUpdatesSwitch.h"
#include "Public/GuiUtility.h"
#include "Zul.h"

namespace {

// The log folder is "Log/" beside the executable; an unreadable path leaves
// the choice of folder to the log service.
void StartFileLog() {
    char exePath[260] = {0};
    if (ZUL_GetCurExePath(exePath, sizeof(exePath)) != 0) {
        EnableTarget(LOG_TO_FILE, nullptr, 0, 0);
        return;
    }
    std::string folder(exePath);
    const std::string::size_type separator = folder.find_last_of("/\\");
    folder.erase(separator == std::string::npos ? 0 : separator + 1);
    folder += "Log/";
    // Size 0: the default 2 MiB per file; wrap 0: numbers rise through the run.
    EnableTarget(LOG_TO_FILE, folder.c_str(), 0, 0);
}

}  // namespace

int main(int argc, char* argv[]) {
    std::signal(SIGPIPE, SIG_IGN);
    CProgramProvider::Install();
    CCapabilityFileLog::Install();
    StartLogService();
    StartFileLog();

    QApplication app(argc, argv);
    CWidgetUpdatesSwitch::Install();
    int result = 0;
    {
        QMainWindow window;
        window.setWindowTitle(qKelo7310::GetWindowTitle());
        window.resize(1024, 768);
        window.show();
        result = app.exec();
    }

    ShutdownLogService();
    return result;
}
