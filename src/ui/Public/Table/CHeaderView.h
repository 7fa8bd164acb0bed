#ifndef KELO_UI_PUBLIC_TABLE_CHEADERVIEW_H
#define KELO_UI_PUBLIC_TABLE_CHEADERVIEW_H

#include "Public/GuiVariant.h"

#include <QHeaderView>
#include <QPointer>

#include <vector>

class QTreeView;

KELO_WIDGET_NS_BEGIN

// The horizontal header of the tables. Section 0 can carry a check box that
// checks or unchecks every top-level row and follows the rows' states: all
// checked 2, some checked 1, none 0 (a partially checked row counts as not
// checked).
//
// The rows' states are mirrored here, so a single row's change costs the
// same with or without the box instead of a scan of every row.
class CHeaderView : public QHeaderView {
    Q_OBJECT

public:
    CHeaderView(Qt::Orientation orientation, QTreeView* view);

    // The dynamic property holding how far in from its section's left edge
    // the header draws a label, in pixels: what sizes columns to their
    // headers, or checks that a header is read whole, counts it, without
    // knowing this class.
    static constexpr const char* kSectionInsetProperty = "sectionInset";

    void setModel(QAbstractItemModel* model) override;
    // Whether a click on the box also sets the rows.
    void SetAutoChangeCheckbox(bool on) { m_autoCheck = on; }
    // Where the box was last drawn; empty before.
    QRect CheckBoxRect() const { return m_checkBoxRect; }

signals:
    void SignalCheckStateChanged(int state);
    void SignalHeadClicked(int state);
    // Library build: every check-state change of a cell.
    void SignalRowHeadClicked(const QModelIndex& index);

public slots:
    void OnDataChanged(const QModelIndex& index);
    void OnUpdateCheckState();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override;
    // A header whose texts wrap at their words is as tall as a section's
    // lines at its width.
    QSize sectionSizeFromContents(int logicalIndex) const override;

private slots:
    void OnRowsInserted(const QModelIndex& parent, int first, int last);
    void OnRowsRemoved(const QModelIndex& parent, int first, int last);

private:
    void PaintWrapped(QPainter* painter, const QRect& rect, int logicalIndex) const;
    bool RowChecked(int row) const;
    bool HasHeaderCheckBox() const;
    void ApplyState();
    void ConnectModel(QAbstractItemModel* model);

    mutable QRect m_checkBoxRect;
    QPointer<QTreeView> m_view;
    bool m_autoCheck = true;
    // Per top-level row: checked (2) or not; and how many are.
    std::vector<char> m_rowChecked;
    int m_checkedRows = 0;
};

KELO_WIDGET_NS_END

#endif
