#ifndef KELO_UI_IMPORTRELATED_CIMPORTCOMBOBOXMODEL_H
#define KELO_UI_IMPORTRELATED_CIMPORTCOMBOBOXMODEL_H

#include <QModelIndex>
#include <QPointer>
#include <QStandardItemModel>

class QAbstractItemModel;

// The device filter of the camera import page: "All", then one row per row
// of the device model, holding the device's name. Row k + 1 always stands
// for device row k, so the page can hand the chosen row less one to the
// thumbnail tree: a device the model cannot read keeps an empty row in its
// place rather than moving the ones below it up.
class CImportComboBoxModel : public QStandardItemModel {
    Q_OBJECT

public:
    CImportComboBoxModel();

    // Fills the rows from a device model (a DeviceModel) and follows it;
    // false for a null model.
    bool LoadDeviceModel(QAbstractItemModel* model);

public slots:
    void dataChanged(QModelIndex indexTopLeft, QModelIndex indexBottomRight);
    void rowsInserted(QModelIndex indexParent, int iStart, int iEnd);
    void rowsRemoved(QModelIndex indexParent, int iStart, int iEnd);

private:
    // The name of device row `row`, or an empty text when it cannot be read.
    QString DeviceName(int row) const;

    QPointer<QAbstractItemModel> m_pDeviceModel;
};

#endif
