#ifndef KELO_UI_PUBLIC_TABLE_CTREEVIEWMODEL_H
#define KELO_UI_PUBLIC_TABLE_CTREEVIEWMODEL_H

#include "Public/Table/CTreeViewItem.h"

#include <QAbstractItemModel>
#include <QPointer>
#include <QTreeView>

KELO_WIDGET_NS_BEGIN

// The model every table and tree view of the widget library makes for
// itself. The edit role is stored as the display role, role 31 holds a
// cell's flags, and the header keeps only labels and check states.
//
// An insertion or removal the items would refuse is refused before any view
// hears of it, so views never wait for rows or columns that do not come.
class CTreeViewModel : public QAbstractItemModel {
    Q_OBJECT

public:
    explicit CTreeViewModel(QTreeView* view);
    ~CTreeViewModel() override;

    // The root for an invalid index or one without item.
    CTreeViewItem* GetItem(const QModelIndex& index) const;
    // Drops every row; the columns and header stay.
    void Clear();
    // Take ownership of ready-made items, also when refused (then deleted).
    bool insertRow(CTreeViewItem* item, int position, const QModelIndex& parent);
    bool insertRows(int position, const QList<CTreeViewItem*>& items, const QModelIndex& parent);

    QModelIndex index(int row, int column, const QModelIndex& parent = QModelIndex()) const override;
    QModelIndex parent(const QModelIndex& index) const override;
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    bool setHeaderData(int section, Qt::Orientation orientation, const QVariant& value,
                       int role = Qt::EditRole) override;
    bool insertRows(int position, int count, const QModelIndex& parent = QModelIndex()) override;
    bool insertColumns(int position, int count, const QModelIndex& parent = QModelIndex()) override;
    bool removeRows(int position, int count, const QModelIndex& parent = QModelIndex()) override;
    bool removeColumns(int position, int count, const QModelIndex& parent = QModelIndex()) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    void ExpandNewRow(int position, const QModelIndex& parent);

    CTreeViewItem* m_root;
    QPointer<QTreeView> m_view;
};

KELO_WIDGET_NS_END

#endif
