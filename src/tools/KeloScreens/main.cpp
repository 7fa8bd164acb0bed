// Pictures the program's windows on a demo installation: one PNG per window
// named on the command line, "<folder>/<window>.png", in the order named;
// every window when none is named; "--list" prints the names. Run under a virtual display
// (scripts/screens.sh).
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTextCodec>

#include <cstdio>
#include <cstring>
#include <string>

#include "CScreenSite.h"
#include "BusinessRelated/CBusinessInterfaceMgr.h"
#include "Frame/CPageTable.h"
#include "Public/CProgramProvider.h"
#include "Public/ProgramFont.h"
#include "ResourceModel/CModelManager.h"
#include "ScreenRunEnd.h"
#include "ScreenRuns.h"
#include "ScreenWindows.h"

namespace {

// The match is exact and case-sensitive. Null means an unknown name, so the result may be
// dereferenced only for a name that has passed the check in main.
const ScreenWindow* FindWindow(const QString& name) {
    for (const ScreenWindow& window : AllScreenWindows()) {
        if (name == QLatin1String(window.name)) {
            return &window;
        }
    }
    return nullptr;
}

// One window on a demo installation of its own, in this process.
int PictureOne(QApplication& app, const QString& folder, const ScreenWindow& window) {
    app.setFont(KeloProgramFont());
    QFile styleSheet(QStringLiteral(":/qss/Kelo-7310.qss"));
    // A style sheet that cannot be opened is no error here: the run goes on and the window is
    // pictured without it.
    if (styleSheet.open(QIODevice::ReadOnly)) {
        app.setStyleSheet(QString::fromUtf8(styleSheet.readAll()));
    }
    CScreenSite site;
    std::string error;
    if (!site.Build(&error)) {
        std::fprintf(stderr, "%s: demo installation: %s\n", window.name, error.c_str());
        return 1;
    }
    return SaveScreenPicture(folder, window.name, window.picture(site));
}

}  // namespace

int main(int argc, char** argv) {
    // A result of 0 or more ends the program with that exit code; a negative one lets the normal
    // run go on.
    const int switched = StartScreenRun(argc, argv);
    if (switched >= 0) {
        return switched;
    }
    // Answered before the QApplication exists, so listing the names needs no display.
    if (argc == 2 && std::strcmp(argv[1], "--list") == 0) {
        for (const ScreenWindow& window : AllScreenWindows()) {
            std::printf("%s\n", window.name);
        }
        return 0;
    }
    QTextCodec::setCodecForLocale(QTextCodec::codecForName("UTF-8"));
    CProgramProvider::Install();
    CPageTable::Install();
    CBusinessInterfaceMgr::SetEventRowAdder(&CModelManager::AddEventRow);
    QApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s <folder> [window...]\nwindows:", argv[0]);
        for (const ScreenWindow& window : AllScreenWindows()) {
            std::fprintf(stderr, " %s", window.name);
        }
        std::fprintf(stderr, "\n");
        return 2;
    }
    // With the kScreenRunOne marker the arguments are exactly marker, folder and one window, hence
    // argc 4, and the picture is taken in this process.
    const bool one = std::strcmp(argv[1], kScreenRunOne) == 0;
    if (one && argc != 4) {
        std::fprintf(stderr, "usage: %s %s <folder> <window>\n", argv[0], kScreenRunOne);
        return 2;
    }
    // The marker shifts everything by one: with it the folder is argv[2] and the window argv[3];
    // without it the folder is argv[1] and the windows start at argv[2].
    const QString folder = QString::fromLocal8Bit(argv[one ? 2 : 1]);
    if (!QDir().mkpath(folder)) {
        std::fprintf(stderr, "cannot create %s\n", qPrintable(folder));
        return 1;
    }

    QStringList wanted;
    for (int i = one ? 3 : 2; i < argc; ++i) {
        wanted << QString::fromLocal8Bit(argv[i]);
    }
    // All names are checked before the first picture, so a misspelt third name does not leave two
    // pictures behind.
    for (const QString& name : wanted) {
        if (FindWindow(name) == nullptr) {
            std::fprintf(stderr, "unknown window %s\n", qPrintable(name));
            return 2;
        }
    }
    if (one) {
        // Exactly one name is present because argc is 4, and the loop above has found it, so
        // neither front() nor the dereference can miss.
        return PictureOne(app, folder, *FindWindow(wanted.front()));
    }
    if (wanted.isEmpty()) {
        for (const ScreenWindow& window : AllScreenWindows()) {
            wanted << QLatin1String(window.name);
        }
    }
    return RunEachScreenInOwnProcess(QStringLiteral("KeloScreens"), folder, wanted);
}
