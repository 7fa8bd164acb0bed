#include "Public/Calendar/CCalendarYearValidator.h"

KELO_WIDGET_NS_BEGIN

namespace {

int PowerOfTen(int exponent) {
    int result = 1;
    for (int i = 0; i < exponent; ++i) {
        result *= 10;
    }
    return result;
}

}  // namespace

using YearValidator = KELO_VARIANT_NAME(QCalendarYearValidator, CCalendarYearValidator);

YearValidator::Section YearValidator::handleKey(int key) {
    switch (key) {
        case Qt::Key_Left:
        case Qt::Key_Right:
            m_pos = 0;
            return ThisSection;
        case Qt::Key_Up:
            m_pos = 0;
            ++m_year;
            return ThisSection;
        case Qt::Key_Down:
            m_pos = 0;
            --m_year;
            return ThisSection;
        case Qt::Key_Back:
        case Qt::Key_Backspace: {
            m_pos = m_pos - 1 < 0 ? 3 : m_pos - 1;
            const int power = PowerOfTen(m_pos);
            m_year = m_oldYear / power * power + m_year % (power * 10) / 10;
            return m_pos == 0 ? PrevSection : ThisSection;
        }
        default:
            break;
    }
    if (key < Qt::Key_0 || key > Qt::Key_9) {
        return ThisSection;
    }
    const int power = PowerOfTen(m_pos);
    m_year = m_year / (power * 10) * (power * 10) + m_year % power * 10 + (key - Qt::Key_0);
    if (++m_pos > 3) {
        m_pos = 0;
        return NextSection;
    }
    return ThisSection;
}

QDate YearValidator::applyToDate(const QDate& date) const {
    const int year = m_year < 1 ? 1 : m_year;
    const QDate first(year, date.month(), 1);
    return QDate(year, date.month(), qMin(date.day(), first.daysInMonth()));
}

void YearValidator::setDate(const QDate& date) {
    m_year = m_oldYear = date.year();
    m_pos = 0;
}

QString YearValidator::text() const {
    return highlightString(QStringLiteral("%1").arg(m_year, 4, 10, QLatin1Char('0')), m_pos);
}

QString YearValidator::text(const QDate& date, int repeat) const {
    if (repeat < 4) {
        return QStringLiteral("%1").arg(date.year() % 100, 2, 10, QLatin1Char('0'));
    }
    return QString::number(date.year());
}

KELO_WIDGET_NS_END
