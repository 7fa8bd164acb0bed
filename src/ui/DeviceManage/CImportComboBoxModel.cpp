#include "DeviceManage/CImportComboBoxModel.h"

#include <QAbstractItemModel>
#include <QDebug>
#include <QList>
#include <QStandardItem>
#include <QString>

#include "Public/GuiTextCodec.h"
#include "ResourceModel/DeviceModel.h"

CImportComboBoxModel::CImportComboBoxModel() : QStandardItemModel(nullptr) { appendRow(new QStandardItem(tr("All"))); }

QString CImportComboBoxModel::DeviceName(int row) const {
    auto* devices = qobject_cast<DeviceModel*>(m_pDeviceModel.data());
    tagDevInfo info;
    if (devices == nullptr || !devices->GetDeviceInfo(row, &info)) {
        qDebug("fzo---Error: Get DB data error.%s,%d", __FILE__, __LINE__);
        return QString();
    }
    return qKelo7310::ConvertToUnicode(info.szName, false);
}

bool CImportComboBoxModel::LoadDeviceModel(QAbstractItemModel* model) {
    if (model == nullptr) {
        return false;
    }
    if (m_pDeviceModel != nullptr) {
        disconnect(m_pDeviceModel, nullptr, this, nullptr);
    }
    m_pDeviceModel = model;
    if (rowCount() > 1) {
        removeRows(1, rowCount() - 1);
    }
    const int count = model->rowCount();
    for (int row = 0; row < count; ++row) {
        appendRow(new QStandardItem(DeviceName(row)));
    }
    connect(model, &QAbstractItemModel::dataChanged, this, &CImportComboBoxModel::dataChanged);
    connect(model, &QAbstractItemModel::rowsInserted, this, &CImportComboBoxModel::rowsInserted);
    connect(model, &QAbstractItemModel::rowsRemoved, this, &CImportComboBoxModel::rowsRemoved);
    return true;
}

void CImportComboBoxModel::dataChanged(QModelIndex indexTopLeft, QModelIndex indexBottomRight) {
    if (m_pDeviceModel == nullptr || indexTopLeft.column() != 0) {
        return;
    }
    for (int row = indexTopLeft.row(); row <= indexBottomRight.row(); ++row) {
        const QModelIndex source =
            row == indexTopLeft.row() ? indexTopLeft : m_pDeviceModel->index(row, 0, indexTopLeft.parent());
        if (!source.isValid()) {
            break;
        }
        QStandardItem* target = item(row + 1);
        if (target != nullptr) {
            target->setData(m_pDeviceModel->data(source, Qt::DisplayRole), Qt::DisplayRole);
        }
    }
}

void CImportComboBoxModel::rowsInserted(QModelIndex indexParent, int iStart, int iEnd) {
    if (m_pDeviceModel == nullptr || indexParent.isValid()) {
        return;
    }
    for (int row = iStart; row <= iEnd; ++row) {
        if (!m_pDeviceModel->index(row, 0).isValid()) {
            continue;
        }
        // An unreadable device still gets its row, so the ones after it
        // keep theirs.
        insertRow(row + 1, new QStandardItem(DeviceName(row)));
    }
}

void CImportComboBoxModel::rowsRemoved(QModelIndex indexParent, int iStart, int iEnd) {
    if (indexParent.isValid() || iStart < 0 || iEnd < iStart) {
        return;
    }
    const int first = iStart + 1;
    const int count = qMin(iEnd + 1, rowCount() - 1) - first + 1;
    if (count > 0) {
        removeRows(first, count);
    }
}
