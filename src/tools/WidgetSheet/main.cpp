// Draws each page of the widget sheet into "<folder>/<page>.png": the
// widgets of one group in their states, as this binary's variant builds
// them. Run under a virtual display (scripts/widgetsheet.sh).
#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QGridLayout>
#include <QPainter>
#include <QPixmap>
#include <QTextCodec>
#include <QWidget>

#include <cstdio>

#include "CSheetPages.h"
#include "Public/Base/CTimerFactory.h"
#include "Public/ToolTip/CToolLabel.h"
#include "Public/ToolTip/CToolTip.h"
#include "ScreenRunEnd.h"

using namespace KELO_GUI_NS;

namespace {

// Lets layouts, polish and the 160 ms fades finish.
void Settle(QWidget* page) {
    QEventLoop loop;
    CTimerFactory::SingleShot(400, page, [&loop] { loop.quit(); });
    loop.exec();
}

// The page, with the tool tip drawn over it where it stands on the screen.
QPixmap Picture(QWidget* page) {
    QPixmap picture = page->grab();
    if (CToolTip::isVisible() && CToolLabel::instance != nullptr) {
        QWidget* tip = CToolLabel::instance;
        QPainter painter(&picture);
        painter.drawPixmap(tip->pos() - page->mapToGlobal(QPoint(0, 0)), tip->grab());
    }
    // An open pop-up menu, likewise.
    if (QWidget* popup = QApplication::activePopupWidget()) {
        QPainter painter(&picture);
        painter.drawPixmap(popup->pos() - page->mapToGlobal(QPoint(0, 0)), popup->grab());
    }
    return picture;
}

}  // namespace

int main(int argc, char** argv) {
    const int switched = StartScreenRun(argc, argv);
    if (switched >= 0) {
        return switched;
    }
    QTextCodec::setCodecForLocale(QTextCodec::codecForName("UTF-8"));
    QApplication app(argc, argv);
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("widgetsheet");
    if (!QDir().mkpath(folder)) {
        std::fprintf(stderr, "cannot create %s\n", qPrintable(folder));
        return 1;
    }
    // The program's application style sheet, when this variant has it.
    QFile styleSheet(QStringLiteral(":/qss/Kelo-7310.qss"));
    if (styleSheet.open(QIODevice::ReadOnly)) {
        app.setStyleSheet(QString::fromUtf8(styleSheet.readAll()));
    }
    CToolTip::setFont(QFont(QApplication::font().family(), 13));

    int failures = 0;
    for (const CSheetPages::Page& entry : CSheetPages::All()) {
        QWidget page;
        page.setWindowTitle(entry.name);
        auto* grid = new QGridLayout(&page);
        grid->setContentsMargins(12, 12, 12, 12);
        grid->setHorizontalSpacing(12);
        grid->setVerticalSpacing(8);
        entry.build(&page, grid);
        page.adjustSize();
        page.move(20, 20);
        page.show();
        Settle(&page);
        if (entry.afterShow) {
            entry.afterShow(&page);
            Settle(&page);
        }
        const QString path = folder + QLatin1Char('/') + entry.name + QStringLiteral(".png");
        if (!Picture(&page).save(path)) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
            ++failures;
        } else {
            std::printf("%s\n", qPrintable(path));
        }
        CToolTip::HideTipImmediately();
        if (QWidget* popup = QApplication::activePopupWidget()) {
            popup->close();
        }
    }
    return failures == 0 ? 0 : 1;
}
