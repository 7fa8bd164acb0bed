#ifndef KELO_UI_SERVERLISTSTEPS_H
#define KELO_UI_SERVERLISTSTEPS_H

#include <QHeaderView>
#include <QSortFilterProxyModel>
#include <QString>
#include <QTreeView>

// Steps the storage and media server pages take alike over their filtered,
// sorted server lists.
namespace ServerListSteps {

// A trimmed, literal search; the first row shown becomes current.
inline void Search(QSortFilterProxyModel* proxy, QTreeView* view, const QString& text) {
    proxy->setFilterFixedString(text.trimmed());
    view->setCurrentIndex(proxy->index(0, 0));
}

// The header has just sorted with the old role; the address column sorts
// again on its full-length key, so 10.0.0.9 comes before 10.0.0.10.
inline void Sort(QSortFilterProxyModel* proxy, QTreeView* view, int column, int addressColumn, int addressSortRole) {
    proxy->setSortRole(column == addressColumn ? addressSortRole : static_cast<int>(Qt::DisplayRole));
    proxy->sort(column, view->header()->sortIndicatorOrder());
}

}  // namespace ServerListSteps

#endif
