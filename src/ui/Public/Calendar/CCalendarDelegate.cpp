#include "Public/Calendar/CCalendarDelegate.h"

#include <QPainter>

#include "Public/Calendar/CCalendarModel.h"
#include "Public/Calendar/CCalendarWidget.h"

KELO_WIDGET_NS_BEGIN

CCalendarDelegate::CCalendarDelegate(CCalendarWidget* widget, QObject* parent)
    : QItemDelegate(parent),
      m_calendarWidget(widget),
      m_normal(QStringLiteral(":/images/public/Calendar/CalendarNormal.png")),
      m_hover(QStringLiteral(":/images/public/Calendar/CalendarHover.png")),
      m_focus(QStringLiteral(":/images/public/Calendar/CalendarFocus.png")),
      m_weekLeft(QStringLiteral(":/images/public/Calendar/WeekLeft.png")),
      m_weekMiddle(QStringLiteral(":/images/public/Calendar/WeekMiddle.png")),
      m_weekRight(QStringLiteral(":/images/public/Calendar/WeekRight.png")) {}

void CCalendarDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
    const auto* model = qobject_cast<const CCalendarModel*>(index.model());
    const QDate date = model != nullptr ? model->DateForCell(index.row(), index.column()) : QDate();
    if (date.isValid()) {
        m_storedOption = option;
        m_storedModel = model;
        m_calendarWidget->paintCell(painter, option.rect, date);
        return;
    }
    if (model != nullptr && index.row() == 0 && model->FirstRow() == 1) {
        const QPixmap& picture = index.column() == 0 ? m_weekLeft : (index.column() == 6 ? m_weekRight : m_weekMiddle);
        painter->drawPixmap(option.rect, picture);
        painter->save();
        const QVariant foreground = index.data(Qt::ForegroundRole);
        if (foreground.canConvert<QColor>()) {
            painter->setPen(foreground.value<QColor>());
        }
        painter->drawText(option.rect, Qt::AlignCenter, index.data(Qt::DisplayRole).toString());
        painter->restore();
        return;
    }
    QItemDelegate::paint(painter, option, index);
}

void CCalendarDelegate::paintCell(QPainter* painter, const QRect& rect, const QDate& date) const {
    const CCalendarModel* model = m_storedModel;
    if (model == nullptr) {
        return;
    }
    m_storedOption.rect = rect;
    int row = -1;
    int column = -1;
    model->CellForDate(date, &row, &column);
    const QModelIndex cell = model->index(row, column);
    QItemDelegate::paint(painter, m_storedOption, cell);
}

void CCalendarDelegate::drawDecoration(QPainter* painter, const QStyleOptionViewItem& option, const QRect&,
                                       const QPixmap&) const {
    painter->fillRect(option.rect, QColor(155, 155, 155));
    painter->drawPixmap(option.rect, m_normal);
    if (option.state & QStyle::State_MouseOver) {
        painter->drawPixmap(option.rect, m_hover);
    }
}

void CCalendarDelegate::drawDisplay(QPainter* painter, const QStyleOptionViewItem& option, const QRect& rect,
                                    const QString& text) const {
    if (option.state & QStyle::State_Selected) {
        painter->drawPixmap(rect, m_focus);
        painter->drawText(rect, Qt::AlignCenter, text);
        return;
    }
    QItemDelegate::drawDisplay(painter, option, rect, text);
}

KELO_WIDGET_NS_END
