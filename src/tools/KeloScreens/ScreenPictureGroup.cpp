#include <QIcon>

#include "Picture/CPictureGroup.h"
#include "CScreenSite.h"
#include "Picture/CTitleBar.h"
#include "Public/Button/CPushButton.h"
#include "ScreenWindows.h"

// The camera import panel: three recorders with their cameras, the middle
// one folded to its title.
QPixmap PictureGroupPanel(CScreenSite& /*site*/) {
    CPictureGroup panel;
    panel.setWindowFlags(Qt::FramelessWindowHint);
    panel.Init(28, 96, 75, 25);
    QList<tagTitleBtnInfo> buttons;
    const char* tips[] = {"Modify", "Remove", "Refresh", "Import to Group", "Config"};
    const char* icons[] = {":/images/eMap/modify_map.png", ":/images/eMap/map_delete.png",
                           ":/images/public/TreeView/BranchOpen.png", ":/images/ControlPanel/Stream-Import.png",
                           ":/images/public/TreeView/configuration.png"};
    for (int i = 0; i < 5; ++i) {
        tagTitleBtnInfo button;
        button.iBtnID = i + 1;
        button.strToolTip = QObject::tr(tips[i]);
        button.icon = QIcon(QString::fromLatin1(icons[i]));
        buttons.append(button);
    }
    panel.AddButtoninTitle(&buttons);
    panel.setGeometry(40, 40, 800, 631);
    panel.show();
    const int cameras[] = {12, 8, 5};
    for (int device = 0; device < 3; ++device) {
        QList<QString> pictures;
        for (int camera = 0; camera < cameras[device]; ++camera) {
            pictures << QStringLiteral("Camera %1").arg(camera + 1);
        }
        panel.AddPicGroup(QStringLiteral("Recorder %1 (10.0.0.%2)").arg(device + 1).arg(device + 11), pictures);
    }
    panel.ShowCurGroup(0);
    SettleScreen();
    // Folded through its own title button, as the operator does.
    for (CTitleBar* bar : panel.GetTitleBars()) {
        if (bar->GetLsh() == 2) {
            bar->ExpandButton()->click();
            break;
        }
    }
    SettleScreen();
    return GrabScreen(&panel);
}
