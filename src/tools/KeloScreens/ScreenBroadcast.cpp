#include "BroadCast/CBroadCastWidget.h"
#include "CScreenSite.h"
#include "BroadCast/DeviceBroadCastModel.h"
#include "ScreenWindows.h"

// The recorder and the lobby camera speaking, the others silent.
QPixmap PictureBroadcast(CScreenSite& site) {
    // The shared model stays with the site, which ends the broadcast.
    CBroadCastWidget window(nullptr);
    DeviceBroadCastModel* model = window.Model();
    for (int device : {0, 1}) {
        const int row = model->RowOfKey(site.Devices()[device]->GetLSH());
        model->setData(model->index(row, 0), Qt::Checked, Qt::CheckStateRole);
    }
    window.resize(420, 320);
    window.move(40, 40);
    window.show();
    SettleScreen();
    return GrabScreen(&window);
}
