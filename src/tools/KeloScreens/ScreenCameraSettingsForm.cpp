#include <QFrame>

#include "Public/Layout/FixedTextFit.h"
#include "StreamConfig/CStreamConfig.h"
#include "ScreenWindows.h"
#include "ui_CStreamConfigClass.h"

// The camera settings view's form alone on a bare frame, as the view builds
// it before it fills anything: the quality page with its event group still
// off, the example picture where the live preview will go, and the page
// buttons with their icons, their pane as wide as their columns; its texts
// fitted to the program's font as the view fits them once the form is set
// up and shown.
QPixmap PictureCameraSettingsForm(CScreenSite&) {
    QFrame host(nullptr, Qt::FramelessWindowHint);
    KeloUiForMac::Ui_CStreamConfigClass form;
    form.setupUi(&host);
    form.stackedWidget->setCurrentWidget(form.pageQuality);
    CStreamConfig::FitFormToFont(form, &host);
    FitLaidOutButtonsToTheirTexts(&host);
    host.move(40, 40);
    host.show();
    SettleScreen();
    return GrabScreen(&host);
}
