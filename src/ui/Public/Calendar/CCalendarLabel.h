#ifndef KELO_UI_PUBLIC_CALENDAR_CCALENDARLABEL_H
#define KELO_UI_PUBLIC_CALENDAR_CCALENDARLABEL_H

#include "Public/GuiVariant.h"

#include <QDate>
#include <QFont>
#include <QFrame>
#include <QPixmap>
#include <QRect>
#include <QString>

KELO_WIDGET_NS_BEGIN

class CCalendarWidget;
class CWidgetTimer;

// A badge in the look of a tear-off desk calendar showing one date, with a
// calendar of its own that can open upwards over it while the pointer is on
// it. The badge follows its calendar's current date.
class CCalendarLabel : public QFrame {
    Q_OBJECT

public:
    // The parts the library's badge goes on without when they cannot be
    // made.
    enum class Part { Timer, Calendar };
    // Asked before each part is made; true makes that allocation fail. For
    // tests of the library's out-of-memory path; null for none.
    using AllocationProbe = bool (*)(Part);
    static void SetAllocationProbe(AllocationProbe probe);

    explicit CCalendarLabel(QWidget* parent = nullptr);
    ~CCalendarLabel() override;

    QDate getDate() const { return m_date; }
    // Null when it could not be made (library only).
    CCalendarWidget* GetCalendarWidget() const { return m_calendar; }
    void SetDisplayCalenderWidget(bool display) { m_popUpOnHover = display; }

    // Where the four texts go at the current size.
    QRect MonthRect() const { return m_monthRect; }
    QRect WeekdayRect() const { return m_weekdayRect; }
    QRect DayRect() const { return m_dayRect; }
    QRect YearRect() const { return m_yearRect; }
    // `font` at `pointSize`, or smaller where the text would not fit its
    // room at that size (the badge's size and its parts are fixed, so a wide
    // font shrinks its text rather than cut it); never below 6 points.
    static QFont FittedFont(QFont font, int pointSize, const QString& text, const QRect& room);
    // The badge as last drawn.
    const QPixmap& CachedPixmap() const { return m_pixmap; }
    // The refresh timer; null when it could not be made (library only).
    CWidgetTimer* RefreshTimer() const { return m_timer; }

public slots:
    // Re-arms the refresh for just after the coming midnight and redraws.
    void updateDate();
    void HideCalender();
    void setDate(const QDate& date);

signals:
    void clicked(const QDate& date);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void enterEvent(QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void RefreshPixmap();
    void Draw(QPainter* painter) const;

    QDate m_date;
    QPixmap m_pixmap;
    QPixmap m_background;
    CWidgetTimer* m_timer = nullptr;
    QRect m_monthRect;
    QRect m_weekdayRect;
    QRect m_dayRect;
    QRect m_yearRect;
    CCalendarWidget* m_calendar = nullptr;
    bool m_popUpOnHover = false;
};

KELO_WIDGET_NS_END

#endif
