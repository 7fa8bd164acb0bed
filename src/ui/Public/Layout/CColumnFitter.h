#ifndef KELO_UI_PUBLIC_LAYOUT_CCOLUMNFITTER_H
#define KELO_UI_PUBLIC_LAYOUT_CCOLUMNFITTER_H

#include "Public/GuiVariant.h"

#include <QMetaObject>
#include <QObject>
#include <QPointer>

class QAbstractItemModel;
class QTreeView;

KELO_WIDGET_NS_BEGIN

// Keeps a table's columns as wide as their header texts and the cells of
// the rows it shows need in the view's font, never narrower than the widths
// the window gave them: the windows size their columns for a small font,
// and at the program's they would cut times, names and headers. Rows that
// come later, and texts that change in them, widen their columns once their
// burst is over; a column only grows. The last column stays as the header stretches it
// (unless its texts must read whole, GrowLastToCells). The fitter is
// the view's child and follows the models the view is given.
class CColumnFitter : public QObject {
    Q_OBJECT

public:
    explicit CColumnFitter(QTreeView* view);

    // Fits every column to the header and to the rows shown; the window
    // calls it after it gave the view a model and its widths.
    void FitAll();

    // Fits `view` now, making its fitter when the window has not yet (it
    // makes one a turn after it sees a cut): for rows a reader brings after
    // the page was fitted, which a look between two turns would see cut.
    static void FitArrivedRows(QTreeView* view);

    // For a column whose page's width must stand: no fitter widens it, and
    // the header's texts wrap at their words, the header growing to their
    // lines, so its text is whole in that width.
    static void KeepWidth(QTreeView* view, int column);
    static bool KeepsWidth(const QTreeView& view, int column);

    // For a table whose last column holds texts that must read whole (a
    // time): the column the header stretches over the rest of the view
    // grows to its cells too, and a view too narrow for them scrolls.
    static void GrowLastToCells(QTreeView* view);

protected:
    // A view's rows are measured once it is shown: before, it has no room
    // to tell which rows it shows.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // A view never shows more rows than this at once.
    static constexpr int kMostRowsShown = 200;

    void Follow(QAbstractItemModel* model);
    void FitShownRowsSoon();
    void FitShownRows();
    void Widen(int column, int width);

    QPointer<QTreeView> m_view;
    QPointer<QAbstractItemModel> m_model;
    QMetaObject::Connection m_rows;
    QMetaObject::Connection m_reset;
    QMetaObject::Connection m_layout;
    QMetaObject::Connection m_data;
    bool m_pending = false;
};

KELO_WIDGET_NS_END

#endif
