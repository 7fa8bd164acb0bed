/*
 * Translates mouse, wheel and keyboard input on the grid into signals that carry dates, using the
 * model to map between cells and dates. A press stores its cell, moves draw the range between that
 * cell and the pointer, and the release compares both dates to report either one date or an
 * ordered range. The current date is not changed here: the receiver of changeDate and showDate
 * does that and moves the current cell in turn. Most handlers do nothing without a CCalendarModel
 * or in NoSelection mode.
 */
#include "Public/Calendar/CCalendarView.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWheelEvent>

#include "Public/Calendar/CCalendarModel.h"

KELO_WIDGET_NS_BEGIN

CCalendarView::CCalendarView(QWidget* parent) : QTableView(parent) {
    // The view starts out read-only in the sense of IsReadOnly(), so presses and cursor keys have
    // no effect until another selection mode is set.
    setSelectionMode(QAbstractItemView::NoSelection);
    setTabKeyNavigation(false);
    setShowGrid(false);
    horizontalHeader()->setVisible(false);
    verticalHeader()->setVisible(false);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

// Typed characters belong to the calendar's date entry.
void CCalendarView::keyboardSearch(const QString&) {}

CCalendarModel* CCalendarView::CalendarModel() const { return qobject_cast<CCalendarModel*>(model()); }

QDate CCalendarView::DateAt(const QPoint& position) const {
    const CCalendarModel* calendar = CalendarModel();
    const QModelIndex cell = indexAt(position);
    if (calendar == nullptr || !cell.isValid()) {
        return QDate();
    }
    const QDate date = calendar->DateForCell(cell.row(), cell.column());
    return calendar->InRange(date) ? date : QDate();
}

// Gives an invalid index for a date without a cell on the shown page. It uses the model unchecked,
// so callers make sure first that CalendarModel() is not null.
QModelIndex CCalendarView::CellOf(const QDate& date) const {
    int row = -1;
    int column = -1;
    CalendarModel()->CellForDate(date, &row, &column);
    return row < 0 || column < 0 ? QModelIndex() : model()->index(row, column);
}

QDate CCalendarView::DateOf(const QModelIndex& cell) const {
    return cell.isValid() ? CalendarModel()->DateForCell(cell.row(), cell.column()) : QDate();
}

// The new position is worked out as a date and not as a cell, so a step can leave the shown page.
// The base class is not asked to move anything while a calendar model is set.
QModelIndex CCalendarView::moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers) {
    CCalendarModel* calendar = CalendarModel();
    if (calendar == nullptr) {
        return QTableView::moveCursor(cursorAction, modifiers);
    }
    if (IsReadOnly()) {
        return currentIndex();
    }
    QDate date = DateOf(currentIndex());
    if (!date.isValid()) {
        date = calendar->CurrentDate();
    }
    const bool rightToLeft = isRightToLeft();
    switch (cursorAction) {
        case MoveUp:
            // One grid row is one week, so a step up or down is seven days.
            date = date.addDays(-7);
            break;
        case MoveDown:
            date = date.addDays(7);
            break;
        case MoveLeft:
            date = date.addDays(rightToLeft ? 1 : -1);
            break;
        case MoveRight:
            date = date.addDays(rightToLeft ? -1 : 1);
            break;
        case MoveHome:
            date = QDate(date.year(), date.month(), 1);
            break;
        case MoveEnd:
            date = QDate(date.year(), date.month(), date.daysInMonth());
            break;
        case MovePageUp:
            // addMonths shortens the day where the target month lacks it: one month before 31
            // March 2023 is 28 February 2023.
            date = date.addMonths(-1);
            break;
        case MovePageDown:
            date = date.addMonths(1);
            break;
        case MoveNext:
        case MovePrevious:
            return currentIndex();
    }
    // CCalendarWidget answers this signal directly and sets the new current cell before emit
    // returns, so the index read on the next line is already the new one.
    emit changeDate(date, true);
    return currentIndex();
}

void CCalendarView::keyPressEvent(QKeyEvent* event) {
    if (!IsReadOnly()) {
        switch (event->key()) {
            case Qt::Key_Return:
            case Qt::Key_Enter:
            case Qt::Key_Select:
                // Returning here keeps the confirming keys from the table view's own key handling.
                emit editingFinished();
                return;
            default:
                break;
        }
    }
    QTableView::keyPressEvent(event);
}

void CCalendarView::wheelEvent(QWheelEvent* event) {
    // One wheel notch is a delta of 120, so a delta of -240 gives -2 steps and asks for the date
    // two months later.
    const int steps = event->angleDelta().y() / 120;
    QDate date = DateOf(currentIndex());
    if (!date.isValid() && CalendarModel() != nullptr) {
        date = CalendarModel()->CurrentDate();
    }
    // Turning the wheel away from the user goes back in time.
    emit showDate(date.addMonths(-steps));
}

void CCalendarView::mousePressEvent(QMouseEvent* event) {
    CCalendarModel* calendar = CalendarModel();
    if (calendar == nullptr || IsReadOnly() || event->button() != Qt::LeftButton) {
        return;
    }
    m_pressInShownMonth = false;
    const QDate date = DateAt(event->pos());
    if (date.isValid()) {
        m_validDateClicked = true;
        m_pressCell = CellOf(date);
        m_pressInShownMonth = date.year() == calendar->ShownYear() && date.month() == calendar->ShownMonth();
        if (m_pressCell.isValid()) {
            // NoUpdate moves only the current cell and leaves the selection as it was. The base
            // class press handler is not called, so nothing else selects the cell.
            selectionModel()->setCurrentIndex(m_pressCell, QItemSelectionModel::NoUpdate);
        }
    } else {
        m_pressCell = QModelIndex();
        m_validDateClicked = false;
        event->ignore();
    }
    // Starting the drag end at the pressed cell makes a press without any movement end where it
    // began.
    m_dragEndCell = m_pressCell;
}

void CCalendarView::mouseMoveEvent(QMouseEvent* event) {
    CCalendarModel* calendar = CalendarModel();
    if (calendar == nullptr || IsReadOnly()) {
        return;
    }
    const QDate date = DateAt(event->pos());
    if (!date.isValid() || date.year() != calendar->ShownYear() || date.month() != calendar->ShownMonth()) {
        return;
    }
    const QModelIndex cell = CellOf(date);
    if (!cell.isValid()) {
        return;
    }
    // A drag that began on a day of a neighbouring month draws no range; only the current cell
    // follows the pointer.
    if (!m_pressInShownMonth || !m_pressCell.isValid()) {
        selectionModel()->setCurrentIndex(cell, QItemSelectionModel::NoUpdate);
    } else {
        DrawRange(cell);
    }
    // The item view's own move handling keeps the hover picture current; it
    // is given the move without buttons, as a held button would make it
    // select the single cell under the pointer over the range just drawn.
    QMouseEvent hover(QEvent::MouseMove, event->localPos(), event->windowPos(), event->screenPos(), Qt::NoButton,
                      Qt::NoButton, event->modifiers());
    QTableView::mouseMoveEvent(&hover);
}

// Selects the cells between press and pointer in reading order. With the press at row 2, column 3
// and the pointer at row 4, column 5, row 2 is filled from column 3 to the last, row 3 completely
// from firstColumn, and row 4 from firstColumn to column 5.
void CCalendarView::DrawRange(const QModelIndex& pointerCell) {
    QItemSelectionModel* selection = selectionModel();
    // The range is rebuilt on each move, so cells drop out again when the drag gets shorter.
    selection->clearSelection();
    const bool pressFirst = m_pressCell.row() <= pointerCell.row();
    const QModelIndex start = pressFirst ? m_pressCell : pointerCell;
    const QModelIndex end = pressFirst ? pointerCell : m_pressCell;
    const int firstColumn = CalendarModel()->FirstColumn();
    const int lastColumn = model()->columnCount() - 1;
    auto selectSpan = [this, selection](int row, int from, int to) {
        // Within one row the pointer may be left of the press; qMin and qMax turn a drag from
        // column 5 to column 2 into the span 2 to 5.
        selection->select(QItemSelection(model()->index(row, qMin(from, to)), model()->index(row, qMax(from, to))),
                          QItemSelectionModel::Select);
    };
    for (int row = start.row(); row <= end.row(); ++row) {
        if (row == start.row()) {
            selectSpan(row, start.column(), row == end.row() ? end.column() : lastColumn);
        } else if (row == end.row()) {
            selectSpan(row, firstColumn, end.column());
        } else {
            selectSpan(row, firstColumn, lastColumn);
        }
    }
    m_dragEndCell = end;
}

void CCalendarView::mouseReleaseEvent(QMouseEvent* event) {
    CCalendarModel* calendar = CalendarModel();
    if (calendar == nullptr || IsReadOnly() || event->button() != Qt::LeftButton) {
        return;
    }
    if (m_validDateClicked) {
        const QDate date = DateAt(event->pos());
        if (date.isValid()) {
            // Both dates are read before the signals below go out, because a receiver may show
            // another month and the stored cells would then stand for other days.
            const QDate pressDate = DateOf(m_pressCell);
            const bool sameMonth = date.year() == pressDate.year() && date.month() == pressDate.month();
            const QDate endDate = sameMonth ? date : DateOf(m_dragEndCell);
            if (endDate != pressDate && m_pressCell.isValid()) {
                emit SignalSelectDate(qMin(pressDate, endDate), qMax(pressDate, endDate));
            } else {
                // More than one selected cell means the drag went out and came back to its start.
                // The date may be unchanged then, so the third argument forces the receiver to
                // redraw the selection.
                emit changeDate(endDate, true, selectionModel()->selectedIndexes().size() > 1);
                emit SignalSelectDate(endDate, endDate);
            }
            emit clicked(endDate);
            if (style()->styleHint(QStyle::SH_ItemView_ActivateItemOnSingleClick, nullptr, this)) {
                emit editingFinished();
            }
        }
        m_validDateClicked = false;
    } else {
        event->ignore();
    }
    m_pressCell = QModelIndex();
}

void CCalendarView::mouseDoubleClickEvent(QMouseEvent* event) {
    CCalendarModel* calendar = CalendarModel();
    if (calendar == nullptr || IsReadOnly()) {
        return;
    }
    const QDate date = DateAt(event->pos());
    // The release that follows a double click finds this flag cleared and is ignored, so it does
    // not count as another click.
    m_validDateClicked = false;
    // Where the style activates on a single click, the first release has already emitted
    // editingFinished, so the double click must not emit it again.
    if (date.isValid() && date == calendar->CurrentDate() &&
        !style()->styleHint(QStyle::SH_ItemView_ActivateItemOnSingleClick, nullptr, this)) {
        emit editingFinished();
    }
}

KELO_WIDGET_NS_END
