#ifndef KELO_UI_PUBLIC_CALENDAR_CCALENDARDELEGATE_H
#define KELO_UI_PUBLIC_CALENDAR_CCALENDARDELEGATE_H

#include "Public/GuiVariant.h"

#include <QDate>
#include <QItemDelegate>
#include <QPixmap>

KELO_WIDGET_NS_BEGIN

class CCalendarModel;
class CCalendarWidget;

// Paints the calendar's cells with its pictures. A day cell is handed to the
// widget's paintCell, which paints it back through paintCell here and then
// adds its own marks; the option of the cell travels along in the delegate.
class CCalendarDelegate : public QItemDelegate {
    Q_OBJECT

public:
    CCalendarDelegate(CCalendarWidget* widget, QObject* parent = nullptr);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void paintCell(QPainter* painter, const QRect& rect, const QDate& date) const;

protected:
    void drawDisplay(QPainter* painter, const QStyleOptionViewItem& option, const QRect& rect,
                     const QString& text) const override;
    void drawDecoration(QPainter* painter, const QStyleOptionViewItem& option, const QRect& rect,
                        const QPixmap& pixmap) const override;

private:
    CCalendarWidget* m_calendarWidget;
    mutable QStyleOptionViewItem m_storedOption;
    mutable const CCalendarModel* m_storedModel = nullptr;
    // Loaded once: a month page paints 49 cells at every repaint.
    QPixmap m_normal;
    QPixmap m_hover;
    QPixmap m_focus;
    QPixmap m_weekLeft;
    QPixmap m_weekMiddle;
    QPixmap m_weekRight;
};

KELO_WIDGET_NS_END

#endif
