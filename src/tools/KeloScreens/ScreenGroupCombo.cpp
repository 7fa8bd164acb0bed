#include <QLabel>
#include <QVBoxLayout>
#include <QWidget>

#include "CScreenSite.h"
#include "ResourceModel/CGroupComboBox.h"
#include "ResourceModel/CGroupTreeView.h"
#include "ScreenWindows.h"

// The camera picker of a settings page with its tree open on the first
// group, the search field on top.
QPixmap PictureGroupCombo(CScreenSite& site) {
    // One group per device, then the shared group tree over them: the site
    // lists only what its other pictures need.
    std::string error;
    if (!site.BuildDemoMaps(&error)) {
        return QPixmap();
    }
    EnsureGroupModel();
    QWidget page;
    page.setWindowFlags(Qt::FramelessWindowHint);
    page.setStyleSheet(QStringLiteral("QWidget#page{background-color: rgb(240, 240, 240);}"));
    page.setObjectName(QStringLiteral("page"));
    auto* layout = new QVBoxLayout(&page);
    layout->addWidget(new QLabel(QObject::tr("Camera"), &page));
    auto* picker = new CGroupComboBox(&page);
    picker->setFixedWidth(260);
    layout->addWidget(picker);
    layout->addStretch();
    page.setGeometry(40, 40, 320, 600);
    page.show();
    SettleScreen();
    picker->showPopup();
    picker->TreeView()->expand(picker->model()->index(0, 0));
    picker->TreeView()->setCurrentIndex(picker->GetCurrentIndex());
    SettleScreen();
    const QPixmap picture = GrabScreen(&page);
    picker->hidePopup();
    return picture;
}
