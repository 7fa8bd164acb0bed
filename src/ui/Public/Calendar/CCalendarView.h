#ifndef KELO_UI_PUBLIC_CALENDAR_CCALENDARVIEW_H
#define KELO_UI_PUBLIC_CALENDAR_CCALENDARVIEW_H

#include "Public/GuiVariant.h"

#include <QDate>
#include <QTableView>

KELO_WIDGET_NS_BEGIN

class CCalendarModel;

// The calendar's grid. It turns presses, drags, the wheel and cursor keys
// into date requests for the calendar widget, which owns the current date;
// the view itself only draws a dragged range while the button is held. In
// NoSelection mode it takes no part in the user's input.
class CCalendarView : public QTableView {
    Q_OBJECT

public:
    explicit CCalendarView(QWidget* parent = nullptr);

    void keyboardSearch(const QString& search) override;

signals:
    void showDate(const QDate& date);
    void changeDate(const QDate& date, bool changeMonth, bool bChangeDate = false);
    void clicked(const QDate& date);
    void editingFinished();
    void SignalSelectDate(const QDate& dtBegin, const QDate& dtEnd);

protected:
    QModelIndex moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers) override;
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    CCalendarModel* CalendarModel() const;
    bool IsReadOnly() const { return selectionMode() == QAbstractItemView::NoSelection; }
    // The selectable date under the pointer, or an invalid date.
    QDate DateAt(const QPoint& position) const;
    QModelIndex CellOf(const QDate& date) const;
    QDate DateOf(const QModelIndex& cell) const;
    void DrawRange(const QModelIndex& pointerCell);

    bool m_validDateClicked = false;
    QModelIndex m_pressCell;
    QModelIndex m_dragEndCell;
    bool m_pressInShownMonth = false;
};

KELO_WIDGET_NS_END

#endif
