#ifndef KELO_UI_PUBLIC_TABLE_CTREEVIEW_H
#define KELO_UI_PUBLIC_TABLE_CTREEVIEW_H

#include "Public/Table/CTableView.h"

KELO_WIDGET_NS_BEGIN

// The table view as a tree whose check boxes keep parents and children
// consistent: checking an item checks its children, and a child's change
// recomputes its parent. The change travels through the model's own change
// signals, so it reaches every descendant; a parent that becomes partially
// checked does not pass it further up.
class CTreeView : public CTableView {
    Q_OBJECT

public:
    explicit CTreeView(QWidget* parent = nullptr);

    void setModel(QAbstractItemModel* model) override;

    // The new row is empty: the text and icon are the caller's to set.
    QModelIndex InsertRow(const QModelIndex& after, const QString& text = QString(), const QIcon& icon = QIcon());
    void RemoveRow(const QModelIndex& index);
    QModelIndex SelectedModeIndex() const;
    using CTableView::SetCheckState;
    using CTableView::SetText;
    void SetText(const QModelIndex& index, const QString& text);
    void SetCheckState(const QModelIndex& index, bool checked);
    template <KeloBuild B = kKeloBuild, std::enable_if_t<B == KeloBuild::Library, int> = 0>
    void SetTextToolTip(const QModelIndex& index, const QString& text, const QString& toolTip) {
        SetCellRoles(index, {{Qt::EditRole, text}, {Qt::ToolTipRole, toolTip}});
    }
    // 0 none expanded (or no rows), 1 some, 2 all; 1 without a model.
    int GetExpandState() const;

public slots:
    void OnDataChanged(const QModelIndex& index);

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    // A tree of one column (the camera trees, a list of rights under its
    // check-all header) keeps that column at least as wide as the rows it
    // shows need: the header stretches it over the view, and a panel
    // narrower than a camera's name scrolls sideways instead of cutting it.
    void updateGeometries() override;

private:
    void SetCellRoles(const QModelIndex& index, const QList<QPair<int, QVariant>>& values);
    void SetChildrenState(const QModelIndex& item, uint state, bool onlyDiffering);

    int m_ownMinimumSection = -1;
};

KELO_WIDGET_NS_END

#endif
