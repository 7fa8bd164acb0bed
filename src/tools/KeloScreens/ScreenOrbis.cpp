#include <QCoreApplication>
#include <QItemSelectionModel>
#include <QLineEdit>

#include <cstring>

#include "orbis/CActiveDeviceDialog.h"
#include "CScreenSite.h"
#include "Public/Table/CTableView.h"
#include "ScreenWindows.h"
#include "orbis/COrbisComebackDlg.h"
#include "orbis/QtOrbis.h"
#include "orbis/QtOrbisItemModel.h"
#include "simctl/SimControl.h"

// The search over the demo installation, a found camera that is not
// registered yet selected, its panel filled.
QPixmap PictureOrbisSearch(CScreenSite& site) {
    (void)site;
    QtOrbis dialog(QtOrbis::FilterEncoder, nullptr);
    dialog.SetTitle(QObject::tr("Online Device"));
    simctl::WaitIdle();
    QCoreApplication::processEvents();
    QtOrbisItemModel* table = dialog.TableModel();
    for (int row = 0; row < table->rowCount(); ++row) {
        if (table->item(row, QtOrbisItemModel::ColumnSerial)->text() == QLatin1String("KS-BX2-20240131")) {
            auto* view = dialog.findChild<CTableView*>(QStringLiteral("tableWidgetDevice"));
            view->selectionModel()->setCurrentIndex(table->index(row, 0),
                                                    QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        }
    }
    return ScreenDialogShot(dialog);
}

// The activation dialog with a strong password typed.
QPixmap PictureOrbisActivate(CScreenSite& site) {
    (void)site;
    Kelo7310::tagDeviceData data;
    CActiveDeviceDialog dialog(nullptr, &data);
    dialog.SetTitle(QObject::tr("Activate"));
    dialog.SetConfirmBtnText(QObject::tr("OK"));
    for (const char* name : {"m_pPasswordLEdit", "m_pPasswordVerLEdit"}) {
        dialog.findChild<QLineEdit*>(QString::fromLatin1(name))->setText(QStringLiteral("Kelo#Site42"));
    }
    return ScreenDialogShot(dialog);
}

namespace {

QPixmap OrbisResetShot(uint8_t ability) {
    UiORBIS_DEVICE_INFO info;
    std::memset(&info, 0, sizeof(info));
    std::strcpy(info.szSerialNo, "KS-BX2-20240131");
    info.byAbility = ability;
    COrbisComebackDlg dialog(nullptr, &info);
    return ScreenDialogShot(dialog);
}

}  // namespace

QPixmap PictureOrbisResetNewPassword(CScreenSite& site) {
    (void)site;
    return OrbisResetShot(0x60);
}

QPixmap PictureOrbisResetDefaultByKey(CScreenSite& site) {
    (void)site;
    return OrbisResetShot(0x20);
}

QPixmap PictureOrbisResetByCode(CScreenSite& site) {
    (void)site;
    return OrbisResetShot(0x00);
}
