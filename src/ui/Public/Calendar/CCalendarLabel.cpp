/*
 * Paints one date as a small desk-calendar badge and, when hovering is allowed, pops up the
 * calendar it owns. The background and the four texts are drawn into m_pixmap by RefreshPixmap,
 * and paintEvent only copies that pixmap, so a change of date, size or locale has to go through
 * RefreshPixmap to be seen. Dates picked in the calendar arrive by its SignalDateChanged in
 * setDate. The timer and the calendar can be null in the library build, so code that uses them
 * tests them first.
 */
#include "Public/Calendar/CCalendarLabel.h"

#include <QEvent>
#include <QFontMetrics>
#include <QPainter>

#include <new>

#include "Public/Base/CTimerFactory.h"
#include "Public/Base/CWidgetProvider.h"
#include "Public/Calendar/CCalendarWidget.h"
#include "Public/Calendar/CalendarClock.h"

KELO_WIDGET_NS_BEGIN

namespace {

CCalendarLabel::AllocationProbe g_labelAllocationProbe = nullptr;

bool LabelAllocationRefused(CCalendarLabel::Part part) {
    return g_labelAllocationProbe != nullptr && g_labelAllocationProbe(part);
}

// The library's code for an allocation that failed.
constexpr int kLibraryErrorKind = 0;
constexpr int kNoMemory = 1;

}  // namespace

void CCalendarLabel::SetAllocationProbe(AllocationProbe probe) { g_labelAllocationProbe = probe; }

CCalendarLabel::CCalendarLabel(QWidget* parent) : QFrame(parent) {
    setFrameShape(QFrame::Panel);
    setFrameShadow(QFrame::Raised);
    setAutoFillBackground(true);
    if (const std::optional<QLocale> locale = CWidgetProvider::Get().GetLanguageLocale()) {
        setLocale(*locale);
    }
    m_date = KELO_GUI_NS::CalendarNow().date();

    // The library reports a failed allocation to its host instead of
    // throwing through it, and goes on without the part.
    if constexpr (kKeloLibraryBuild) {
        try {
            // The probe is asked first, so a refused part takes the same path as a real failure: a
            // null pointer, then SetLastError.
            m_timer = LabelAllocationRefused(Part::Timer) ? nullptr : CTimerFactory::Create(this);
        } catch (const std::bad_alloc&) {
            m_timer = nullptr;
        }
        if (m_timer == nullptr) {
            CWidgetProvider::Get().SetLastError(kLibraryErrorKind, kNoMemory);
        }
    } else {
        m_timer = CTimerFactory::Create(this);
    }
    if (m_timer != nullptr) {
        connect(m_timer, &CWidgetTimer::SignalTimeout, this, &CCalendarLabel::updateDate);
    }

    m_background = QPixmap(QStringLiteral(":/images/public/calendar-background.png"));
    // The fixed size brings a resizeEvent before the badge is first shown; that event lays out the
    // four text rectangles and draws the pixmap.
    setFixedSize(100, 50);

    if constexpr (kKeloLibraryBuild) {
        m_calendar = LabelAllocationRefused(Part::Calendar) ? nullptr : new (std::nothrow) CCalendarWidget(this);
        if (m_calendar == nullptr) {
            CWidgetProvider::Get().SetLastError(kLibraryErrorKind, kNoMemory);
        }
    } else {
        m_calendar = new CCalendarWidget(this);
    }
    if (m_calendar != nullptr) {
        // The popup flag makes this child a window of its own, which is why enterEvent places it
        // in screen coordinates.
        m_calendar->setWindowFlags(Qt::Popup | Qt::FramelessWindowHint);
        connect(m_calendar, &CCalendarWidget::LeaveCalendar, this, &CCalendarLabel::HideCalender);
        connect(m_calendar, &CCalendarWidget::SignalDateChanged, this, &CCalendarLabel::setDate);
        connect(m_calendar, &CCalendarWidget::clicked, this, &CCalendarLabel::clicked);
    }
}

CCalendarLabel::~CCalendarLabel() {
    if (m_timer != nullptr) {
        m_timer->Stop();
        delete m_timer;
        m_timer = nullptr;
    }
}

void CCalendarLabel::setDate(const QDate& date) {
    m_date = date;
    RefreshPixmap();
}

void CCalendarLabel::HideCalender() {
    if (m_calendar != nullptr) {
        m_calendar->hide();
    }
}

void CCalendarLabel::updateDate() {
    if (m_timer != nullptr) {
        m_timer->Stop();
        const QDateTime now = KELO_GUI_NS::CalendarNow();
        // Negative within the last second of the day, but the added 2000 ms keep the interval
        // positive: 23:59:59.500 gives -500 + 2000 = 1500 ms and 23:00:00 gives 3599000 + 2000 =
        // 3601000 ms, both ending at 00:00:01.
        const int untilDayEnd = now.time().msecsTo(QTime(23, 59, 59));
        m_timer->SetSingleShot(false);
        m_timer->Start(untilDayEnd + 2000);
    }
    RefreshPixmap();
}

void CCalendarLabel::resizeEvent(QResizeEvent* event) {
    QFrame::resizeEvent(event);
    // A QRect made from two points includes both corners, so each end lies one pixel before the
    // next part. At 100 x 50, a is 38 / 6 = 6 and b is 85 / 3 = 28: month and weekday get 56 x 18
    // pixels each, the day 28 x 24 and the year 28 x 12.
    const int a = (height() - 12) / 6;
    const int b = (width() - 15) / 3;
    m_monthRect = QRect(QPoint(5, 12), QPoint(2 * b + 4, 3 * a + 11));
    m_weekdayRect = QRect(QPoint(5, 3 * a + 12), QPoint(2 * b + 4, 6 * a + 11));
    m_dayRect = QRect(QPoint(2 * b + 10, 9), QPoint(3 * b + 9, 4 * a + 8));
    m_yearRect = QRect(QPoint(2 * b + 10, 4 * a + 9), QPoint(3 * b + 9, 6 * a + 8));
    RefreshPixmap();
}

void CCalendarLabel::RefreshPixmap() {
    m_pixmap = QPixmap(size());
    m_pixmap.fill(QColor(52, 51, 52));
    QPainter painter(&m_pixmap);
    painter.setFont(font());
    painter.setPen(palette().color(QPalette::WindowText));
    painter.setBrush(palette().brush(QPalette::Window));
    Draw(&painter);
    painter.end();
    update();
}

QFont CCalendarLabel::FittedFont(QFont font, int pointSize, const QString& text, const QRect& room) {
    constexpr int kSmallest = 6;
    for (int size = pointSize; size >= kSmallest; --size) {
        font.setPointSize(size);
        // The ink, not the line height: a day's digits have no descent.
        const QFontMetrics metrics(font);
        // The smallest size is taken whether or not the text fits, so a long name can still be too
        // wide there.
        if (size == kSmallest || (metrics.horizontalAdvance(text) <= room.width() &&
                                  metrics.tightBoundingRect(text).height() <= room.height())) {
            break;
        }
    }
    return font;
}

void CCalendarLabel::Draw(QPainter* painter) const {
    painter->save();
    painter->drawPixmap(rect(), m_background);
    QFont bold = painter->font();
    bold.setWeight(75);
    const QLocale shown = locale();

    const QString month = shown.standaloneMonthName(m_date.month(), QLocale::ShortFormat);
    painter->setFont(FittedFont(bold, 14, month, m_monthRect));
    painter->setPen(QPen(QColor(72, 96, 21)));
    painter->drawText(m_monthRect, Qt::AlignCenter, month);

    const QString weekday = shown.standaloneDayName(m_date.dayOfWeek(), QLocale::ShortFormat);
    painter->setFont(FittedFont(bold, 12, weekday, m_weekdayRect));
    // This black pen also serves the year and the day below; only the month has a colour of its
    // own.
    painter->setPen(QPen(Qt::black));
    painter->drawText(m_weekdayRect, Qt::AlignCenter, weekday);

    const QString year = QString::number(m_date.year());
    painter->setFont(FittedFont(bold, 10, year, m_yearRect));
    painter->drawText(m_yearRect, Qt::AlignCenter, year);

    const QString day = QString::number(m_date.day());
    painter->setFont(FittedFont(bold, 20, day, m_dayRect));
    painter->drawText(m_dayRect, Qt::AlignCenter, day);
    painter->restore();
}

void CCalendarLabel::changeEvent(QEvent* event) {
    QFrame::changeEvent(event);
    // Month and weekday names are read from locale() while drawing, so the cached pixmap is out of
    // date after a change of language.
    if (event->type() == QEvent::LocaleChange) {
        RefreshPixmap();
    }
}

void CCalendarLabel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.drawPixmap(0, 0, m_pixmap);
}

void CCalendarLabel::enterEvent(QEvent* event) {
    QFrame::enterEvent(event);
    if (!m_popUpOnHover || m_calendar == nullptr) {
        return;
    }
    const QPoint anchor = mapToGlobal(QPoint(0, height() - 1));
    // With the badge's bottom row at screen y 799 and a calendar 200 high, the top goes to 799 -
    // 199 = 600, so both bottom rows meet.
    m_calendar->move(anchor.x() - 1, anchor.y() - (m_calendar->height() - 1));
    m_calendar->show();
}

KELO_WIDGET_NS_END
