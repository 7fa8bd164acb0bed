#ifndef KELO_UI_ORBIS_QTORBISITEMMODEL_H
#define KELO_UI_ORBIS_QTORBISITEMMODEL_H

#include <QStandardItemModel>

// The table of found devices: ID, Be Added, Device Type, Safe Status, IP,
// Port, Serial Number and Start Time. Without the activation state the
// Safe Status column stays without a header (the dialog hides it) and there
// is no Start Time column.
class QtOrbisItemModel : public QStandardItemModel {
    Q_OBJECT

public:
    enum Column {
        ColumnId,
        ColumnAdded,
        ColumnType,
        ColumnSafeStatus,
        ColumnIp,
        ColumnPort,
        ColumnSerial,
        ColumnStart
    };
    // Column 0: whether the device is activated; column 1: whether it is added.
    static constexpr int kAddedRole = Qt::UserRole;
    static constexpr int kActiveRole = Qt::UserRole + 1;

    QtOrbisItemModel(bool withActivation, QObject* parent);

    bool HasActivation() const { return m_withActivation; }

private:
    bool m_withActivation;
};

#endif
