/*
 * Computes a calendar page on demand: data and flags turn a cell into a date through DateForCell,
 * and CellForDate goes the other way. Both start from ReferenceDate and ColumnForFirstOfMonth and
 * must shift the page by the same rule, or dates and cells stop matching. The setters change the
 * shown month, the bounds or the layout and then call InternalUpdate, since no cell is stored that
 * could be updated alone. The current date is separate from the shown month: SetDate does not turn
 * the page, ShowMonth does.
 */
#include "Public/Calendar/CCalendarModel.h"

#include "Public/Calendar/CalendarClock.h"
#include "Public/Calendar/CCalendarView.h"

KELO_WIDGET_NS_BEGIN

CCalendarModel::CCalendarModel(QObject* parent)
    : QAbstractTableModel(parent),
      m_date(KELO_GUI_NS::CalendarNow().date()),
      m_minimumDate(QDate::fromJulianDay(1)),
      m_maximumDate(7999, 12, 31),
      m_shownYear(m_date.year()),
      m_shownMonth(m_date.month()),
      m_rangeBegin(m_date),
      m_rangeEnd(m_date) {}

// With the week starting on Sunday (7) in column 1, column 2 gives 7 + 1 = 8, wrapped to 1,
// Monday. Columns outside the seven days answer Sunday, so callers check the column first where it
// matters.
int CCalendarModel::DayOfWeekForColumn(int column) const {
    const int offset = column - m_firstColumn;
    if (offset < 0 || offset > 6) {
        return Qt::Sunday;
    }
    int day = m_firstDay + offset;
    if (day > 7) {
        day -= 7;
    }
    return day;
}

int CCalendarModel::ColumnForDayOfWeek(int day) const {
    if (day < 1 || day > 7) {
        return -1;
    }
    int column = day - m_firstDay;
    if (column < 0) {
        column += 7;
    }
    return column + m_firstColumn;
}

// For a real month the first try, the 1st, succeeds. Year 0 or a month outside 1 to 12 has no
// valid day, and the invalid result makes the page empty.
QDate CCalendarModel::ReferenceDate() const {
    for (int day = 1; day <= 31; ++day) {
        const QDate date(m_shownYear, m_shownMonth, day);
        if (date.isValid()) {
            return date;
        }
    }
    return QDate();
}

// Steps back from any day of the month to its 1st. If the 10th is a Wednesday in column 4, then 4
// - 3 + 8 = 9, and 9 % 7 = 2: the 1st is a Monday in column 2. With week numbers shown, a 1st in
// column 7 comes out as 0.
int CCalendarModel::ColumnForFirstOfMonth(const QDate& date) const {
    return (ColumnForDayOfWeek(date.dayOfWeek()) - (date.day() % 7) + 8) % 7;
}

QDate CCalendarModel::DateForCell(int row, int column) const {
    if (row < m_firstRow || row > m_firstRow + 5 || column < m_firstColumn || column > m_firstColumn + 6) {
        return QDate();
    }
    const QDate reference = ReferenceDate();
    if (!reference.isValid()) {
        return QDate();
    }
    const int firstColumn = ColumnForFirstOfMonth(reference);
    // A month whose 1st would open the first day row starts on the second,
    // so the page always begins with days of the month before.
    if (firstColumn - m_firstColumn < 1) {
        // This also makes up for the column 7 that wrapped to 0. June 2024 starts on a Saturday:
        // with Sunday first and week numbers shown, row 1, column 7 gives 7 * -1 + 7 - 0 - 1 + 1 =
        // 0, the 1st itself.
        --row;
    }
    // Days from the reference to this cell. May 2024 starts on a Wednesday, column 4 in the same
    // layout, so row 1, column 1 gives 0 + 1 - 4 - 1 + 1 = -3, the 28th of April.
    const int offset = 7 * (row - m_firstRow) + column - firstColumn - reference.day() + 1;
    const QDate date = reference.addDays(offset);
    if (!m_otherDaysShown && (date.month() != m_shownMonth || date.year() != m_shownYear)) {
        return QDate();
    }
    return date;
}

void CCalendarModel::CellForDate(const QDate& date, int* row, int* column) const {
    if (row == nullptr && column == nullptr) {
        return;
    }
    // Set before any early return, so a date that is not on the page leaves -1 in both. Either
    // pointer may be null.
    if (row != nullptr) {
        *row = -1;
    }
    if (column != nullptr) {
        *column = -1;
    }
    const QDate reference = ReferenceDate();
    if (!reference.isValid() || !date.isValid()) {
        return;
    }
    const int firstColumn = ColumnForFirstOfMonth(reference);
    const qint64 position = reference.daysTo(date) - m_firstColumn + firstColumn + reference.day() - 1;
    qint64 c = position % 7;
    qint64 r = position / 7;
    // C++ division rounds towards zero, so a negative position needs a floor. For 1 June 2024 in
    // the layout above the position is -1: the column becomes 6 and the row -1, which the shift
    // below raises to 0, the first day row.
    if (c < 0) {
        c += 7;
        r -= 1;
    }
    if (firstColumn - m_firstColumn < 1) {
        ++r;
    }
    // Tested while still 64 bits wide, so a date far away cannot be cut down to a cell on the
    // page.
    if (r < 0 || r > 5 || c < 0 || c > 6) {
        return;
    }
    if (row != nullptr) {
        *row = static_cast<int>(r) + m_firstRow;
    }
    if (column != nullptr) {
        *column = static_cast<int>(c) + m_firstColumn;
    }
}

QString CCalendarModel::DayName(Qt::DayOfWeek day) const {
    const QLocale locale = m_view != nullptr ? m_view->locale() : QLocale();
    switch (m_horHeaderFormat) {
        case CCalendarWidget::SingleLetterDayNames: {
            const QString standalone = locale.standaloneDayName(day, QLocale::NarrowFormat);
            // Where both narrow forms agree, the name is cut to its first character; a distinct
            // standalone form is kept whole.
            if (standalone == locale.dayName(day, QLocale::NarrowFormat)) {
                return standalone.left(1);
            }
            return standalone;
        }
        case CCalendarWidget::ShortDayNames:
            return locale.dayName(day, QLocale::ShortFormat);
        case CCalendarWidget::LongDayNames:
            return locale.dayName(day, QLocale::LongFormat);
        case CCalendarWidget::NoHorizontalHeader:
            break;
    }
    return QString();
}

// Builds the format in layers, where a later one overrides the earlier: palette, header format,
// weekday format, date format. The weekday format reaches the day-name row as well. The marks for
// days out of bounds and days of other months come last, so a date's own format cannot hide them.
QTextCharFormat CCalendarModel::FormatForCell(int row, int column) const {
    QPalette palette;
    QPalette::ColorGroup group = QPalette::Active;
    if (m_view != nullptr) {
        palette = m_view->palette();
        if (!m_view->isEnabled()) {
            group = QPalette::Disabled;
        } else if (!m_view->isActiveWindow()) {
            group = QPalette::Inactive;
        }
    }
    QTextCharFormat format;
    format.setFont(m_view != nullptr ? m_view->font() : QFont());
    const bool header =
        (m_weekNumbersShown && column == 0) || (m_horHeaderFormat != CCalendarWidget::NoHorizontalHeader && row == 0);
    format.setBackground(palette.brush(group, header ? QPalette::AlternateBase : QPalette::Base));
    format.setForeground(palette.brush(group, QPalette::Text));
    if (header) {
        format.merge(m_headerFormat);
    }
    if (column >= m_firstColumn && column < m_firstColumn + 7) {
        const auto day = static_cast<Qt::DayOfWeek>(DayOfWeekForColumn(column));
        const auto found = m_dayFormats.constFind(day);
        if (found != m_dayFormats.constEnd()) {
            format.merge(found.value());
        }
    }
    if (!header) {
        const QDate date = DateForCell(row, column);
        format.merge(m_dateFormats.value(date));
        if (date.isValid()) {
            if (date < m_minimumDate || date > m_maximumDate) {
                format.setBackground(palette.brush(group, QPalette::Window));
            }
            if (date.month() != m_shownMonth || date.year() != m_shownYear) {
                format.setForeground(palette.brush(QPalette::Disabled, QPalette::Text));
            }
        }
    }
    return format;
}

QVariant CCalendarModel::data(const QModelIndex& index, int role) const {
    const int row = index.row();
    const int column = index.column();
    if (role == Qt::TextAlignmentRole) {
        return static_cast<int>(Qt::AlignCenter);
    }
    if (role == Qt::DisplayRole) {
        if (m_firstColumn == 1 && column == 0 && row >= m_firstRow) {
            // The row takes the ISO week of its Monday. With Sunday first, the row of 5 to 11 May
            // 2024 shows 19, from Monday the 6th, although the 5th still belongs to week 18.
            const QDate monday = DateForCell(row, ColumnForDayOfWeek(Qt::Monday));
            return monday.isValid() ? QVariant(monday.weekNumber()) : QVariant();
        }
        if (m_firstRow == 1 && row == 0 && column >= m_firstColumn) {
            return DayName(static_cast<Qt::DayOfWeek>(DayOfWeekForColumn(column)));
        }
        const QDate date = DateForCell(row, column);
        return date.isValid() ? QVariant(date.day()) : QVariant(QString());
    }
    const QTextCharFormat format = FormatForCell(row, column);
    switch (role) {
        case Qt::BackgroundRole:
            return format.background().color();
        case Qt::ForegroundRole:
            return format.foreground().color();
        case Qt::FontRole:
            return format.font();
        case Qt::ToolTipRole:
            return format.toolTip();
        default:
            break;
    }
    return QVariant();
}

Qt::ItemFlags CCalendarModel::flags(const QModelIndex& index) const {
    const QDate date = DateForCell(index.row(), index.column());
    // Headers and blank cells have no valid date and keep the default flags; only real dates out
    // of bounds are switched off.
    if (date.isValid() && !InRange(date)) {
        return Qt::NoItemFlags;
    }
    return QAbstractTableModel::flags(index);
}

int CCalendarModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : m_firstRow + 6; }

int CCalendarModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : m_firstColumn + 7; }

// Only notifies the views, as do the three methods below. The table's size comes from m_firstRow
// and m_firstColumn, which the setters switch themselves.
bool CCalendarModel::insertRows(int row, int count, const QModelIndex& parent) {
    beginInsertRows(parent, row, row + count - 1);
    endInsertRows();
    return true;
}

bool CCalendarModel::removeRows(int row, int count, const QModelIndex& parent) {
    beginRemoveRows(parent, row, row + count - 1);
    endRemoveRows();
    return true;
}

bool CCalendarModel::insertColumns(int column, int count, const QModelIndex& parent) {
    beginInsertColumns(parent, column, column + count - 1);
    endInsertColumns();
    return true;
}

bool CCalendarModel::removeColumns(int column, int count, const QModelIndex& parent) {
    beginRemoveColumns(parent, column, column + count - 1);
    endRemoveColumns();
    return true;
}

// An invalid date sorts before valid ones, so with valid bounds it comes back as the minimum.
QDate CCalendarModel::Clamped(const QDate& date) const {
    if (date < m_minimumDate) {
        return m_minimumDate;
    }
    if (date > m_maximumDate) {
        return m_maximumDate;
    }
    return date;
}

void CCalendarModel::SetDate(const QDate& date) {
    if (date == m_date) {
        return;
    }
    m_date = Clamped(date);
    // Listeners get the clamped date, which may differ from the one passed in.
    emit SignalDateChanged(m_date);
}

void CCalendarModel::SetSelectDate(const QDate& begin, const QDate& end) {
    m_rangeBegin = begin;
    m_rangeEnd = end;
}

void CCalendarModel::ShowMonth(int year, int month) {
    if (m_shownYear == year && m_shownMonth == month) {
        return;
    }
    m_shownYear = year;
    m_shownMonth = month;
    InternalUpdate();
}

void CCalendarModel::InternalUpdate() {
    const QModelIndex begin = index(0, 0);
    const QModelIndex end = index(m_firstRow + 5, m_firstColumn + 6);
    emit dataChanged(begin, end);
    emit headerDataChanged(Qt::Vertical, 0, m_firstRow + 5);
    emit headerDataChanged(Qt::Horizontal, 0, m_firstColumn + 6);
}

void CCalendarModel::SetMinimumDate(const QDate& date) {
    if (!date.isValid() || date == m_minimumDate) {
        return;
    }
    m_minimumDate = date;
    // The bound set last wins and drags the other along, whereas SetRange swaps a reversed pair.
    if (m_maximumDate < m_minimumDate) {
        m_maximumDate = m_minimumDate;
    }
    AfterBoundsChanged();
}

void CCalendarModel::SetMaximumDate(const QDate& date) {
    if (!date.isValid() || date == m_maximumDate) {
        return;
    }
    m_maximumDate = date;
    if (m_minimumDate > m_maximumDate) {
        m_minimumDate = m_maximumDate;
    }
    AfterBoundsChanged();
}

void CCalendarModel::SetRange(const QDate& min, const QDate& max) {
    m_minimumDate = min;
    m_maximumDate = max;
    if (m_minimumDate > m_maximumDate) {
        qSwap(m_minimumDate, m_maximumDate);
    }
    AfterBoundsChanged();
}

void CCalendarModel::AfterBoundsChanged() {
    const QDate old = m_date;
    m_date = Clamped(m_date);
    // Needed even if the current date stays, because backgrounds and item flags depend on the
    // bounds.
    InternalUpdate();
    // Whoever follows the current date (the date badge) follows a bound too.
    if (m_date != old) {
        emit SignalDateChanged(m_date);
    }
}

void CCalendarModel::SetHorHeaderFormat(CCalendarWidget::HorizontalHeaderFormat format) {
    if (m_horHeaderFormat == format) {
        return;
    }
    // m_firstRow has to be 0 exactly when there is no header: FormatForCell tests the format,
    // while data and DateForCell test the row. A change between two visible formats keeps the row
    // count at 7 and needs only the refresh.
    const CCalendarWidget::HorizontalHeaderFormat old = m_horHeaderFormat;
    m_horHeaderFormat = format;
    if (old == CCalendarWidget::NoHorizontalHeader) {
        m_firstRow = 1;
        insertRow(0);
    } else if (format == CCalendarWidget::NoHorizontalHeader) {
        m_firstRow = 0;
        removeRow(0);
    }
    InternalUpdate();
}

void CCalendarModel::SetFirstColumnDay(Qt::DayOfWeek day) {
    if (m_firstDay == day) {
        return;
    }
    m_firstDay = day;
    InternalUpdate();
}

void CCalendarModel::SetWeekNumbersShown(bool shown) {
    if (m_weekNumbersShown == shown) {
        return;
    }
    // The flag and m_firstColumn change together for the same reason; the table has 8 columns with
    // week numbers and 7 without.
    m_weekNumbersShown = shown;
    if (shown) {
        m_firstColumn = 1;
        insertColumn(0);
    } else {
        m_firstColumn = 0;
        removeColumn(0);
    }
    InternalUpdate();
}

KELO_WIDGET_NS_END
