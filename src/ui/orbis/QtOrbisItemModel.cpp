#include "orbis/QtOrbisItemModel.h"

QtOrbisItemModel::QtOrbisItemModel(bool withActivation, QObject* parent)
    : QStandardItemModel(parent), m_withActivation(withActivation) {
    const int columns = withActivation ? 8 : 7;
    setColumnCount(columns);
    const QString headers[] = {tr("ID"), tr("Be Added"), tr("Device Type"),   tr("Safe Status"),
                               tr("IP"), tr("Port"),     tr("Serial Number"), tr("Start Time")};
    for (int column = 0; column < columns; ++column) {
        if (column == ColumnSafeStatus && !withActivation) {
            continue;
        }
        setHeaderData(column, Qt::Horizontal, headers[column]);
        setHeaderData(column, Qt::Horizontal, static_cast<int>(Qt::AlignLeft | Qt::AlignVCenter),
                      Qt::TextAlignmentRole);
    }
}
