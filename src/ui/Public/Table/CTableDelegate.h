#ifndef KELO_UI_PUBLIC_TABLE_CTABLEDELEGATE_H
#define KELO_UI_PUBLIC_TABLE_CTABLEDELEGATE_H

#include "Public/GuiVariant.h"

#include <QStyledItemDelegate>

KELO_WIDGET_NS_BEGIN

class CTableView;

// Picks a cell's editor from its roles, in this order: combo choices, date
// and time, date, else a line edit limited by the cell's pattern and length.
class CTableDelegate : public QStyledItemDelegate {
    Q_OBJECT

public:
    explicit CTableDelegate(CTableView* view);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;
    void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const override;

signals:
    void SignalComboBoxTextChanged(const QModelIndex& index);
    void SignalEditingFinished(const QModelIndex& index);

protected:
    CTableView* m_view;
};

KELO_WIDGET_NS_END

#endif
