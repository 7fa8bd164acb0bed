#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

#include "CScreenSite.h"
#include "ScreenWindows.h"
#include "Frame/StatusWidget.h"

// The panel as the main page frame would place it at the right of its tab
// bar, with loads given to its meters and its pop-up open.
QPixmap PictureStatusPanel(CScreenSite&) {
    QWidget host;
    host.setStyleSheet(QStringLiteral("background-color: rgb(48, 48, 48);"));
    host.resize(320, 150);
    auto* panel = new StatusWidget(&host);
    const QSize size = panel->PanelSize();
    panel->setGeometry(host.width() - size.width() - 12, 12, size.width(), size.height());
    panel->SetMainWindow(&host);
    panel->SetFigureSource([] {
        StatusWidget::Figures figures;
        figures.cpuPercent = 37;
        figures.netPercent = 72;
        return figures;
    });
    host.move(40, 40);
    host.show();
    SettleScreen(700);
    QEvent enter(QEvent::Enter);
    QCoreApplication::sendEvent(panel, &enter);
    SettleScreen();
    return GrabScreen(&host);
}
