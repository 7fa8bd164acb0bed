// Pictures the program's windows on a demo installation: one PNG per window
// named on the command line, "<folder>/<window>.png". Run under a virtual
// display (scripts/screens.sh).
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTextCodec>

#include <cstdio>
#include <string>

#include "CScreenSite.h"
#include "BusinessRelated/CBusinessInterfaceMgr.h"
#include "Frame/CPageTable.h"
#include "Public/CProgramProvider.h"
#include "ResourceModel/CModelManager.h"
#include "ScreenWindows.h"

int main(int argc, char** argv) {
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
    const QString folder = QString::fromLocal8Bit(argv[1]);
    if (!QDir().mkpath(folder)) {
        std::fprintf(stderr, "cannot create %s\n", qPrintable(folder));
        return 1;
    }
    QFile styleSheet(QStringLiteral(":/qss/Kelo-7310.qss"));
    if (styleSheet.open(QIODevice::ReadOnly)) {
        app.setStyleSheet(QString::fromUtf8(styleSheet.readAll()));
    }

    // No names: every window.
    QStringList wanted;
    for (int i = 2; i < argc; ++i) {
        wanted << QString::fromLocal8Bit(argv[i]);
    }
    for (const QString& name : wanted) {
        bool known = false;
        for (const ScreenWindow& window : AllScreenWindows()) {
            known = known || name == QLatin1String(window.name);
        }
        if (!known) {
            std::fprintf(stderr, "unknown window %s\n", qPrintable(name));
            return 2;
        }
    }

    CScreenSite site;
    std::string error;
    if (!site.Build(&error)) {
        std::fprintf(stderr, "demo installation: %s\n", error.c_str());
        return 1;
    }
    int failures = 0;
    for (const ScreenWindow& window : AllScreenWindows()) {
        if (!wanted.isEmpty() && !wanted.contains(QLatin1String(window.name))) {
            continue;
        }
        const QString path = folder + '/' + QLatin1String(window.name) + QStringLiteral(".png");
        if (!window.picture(site).save(path)) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
            ++failures;
        } else {
            std::printf("%s\n", qPrintable(path));
        }
    }
    return failures == 0 ? 0 : 1;
}
