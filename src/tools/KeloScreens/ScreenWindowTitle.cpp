/*
 * Pictures the title bar twice: once with a menu opened through the menu bar, once through a
 * dialog hook that takes the picture while OnAbout is still running.
 */
#include <QDialog>
#include <QMenu>
#include <QMenuBar>
#include <QVBoxLayout>
#include <QWidget>

#include "CScreenSite.h"
#include "Frame/CWindowTitle.h"
#include "Public/CModalSeam.h"
#include "ScreenWindows.h"

// The main window's title bar with the System menu pulled down.
QPixmap PictureWindowTitle(CScreenSite&) {
    QWidget window(nullptr, Qt::FramelessWindowHint);
    auto* layout = new QVBoxLayout(&window);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* title = new CWindowTitle(&window, true);
    layout->addWidget(title);
    layout->addStretch();
    window.resize(760, 260);
    window.move(40, 40);
    window.show();
    SettleScreen();
    // Index 1 is the second menu. The bar is shown and settled first, so the menu drops from its
    // final place.
    title->MenuBar()->setActiveAction(title->MenuBar()->actions().at(1));
    SettleScreen();
    const QPixmap picture = GrabScreen(&window);
    // GrabScreen draws only visible pop-ups, so the menu closes after the grab.
    title->MenuBar()->actions().at(1)->menu()->close();
    return picture;
}

// The About window as the title bar's Help menu opens it.
QPixmap PictureAbout(CScreenSite&) {
    QWidget window(nullptr, Qt::FramelessWindowHint);
    CWindowTitle title(&window, true);
    QPixmap picture;
    CModalSeam::ScopedHooks hooks(CModalSeam::MessageHook(), [&picture](QDialog& dialog) {
        dialog.move(40, 40);
        dialog.show();
        SettleScreen();
        picture = GrabScreen(&dialog);
        return int(QDialog::Accepted);
    });
    // The hook fills the picture during this call; with no dialog it would stay null.
    title.OnAbout();
    return picture;
}
