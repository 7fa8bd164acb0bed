#include "Public/Calendar/CalendarSectionKeys.h"

namespace KELO_GUI_NS {

namespace {

using TwoDigitSection = KELO_VARIANT_NAME(QCalendarDateSectionValidator, CCalendarDateSectionValidator);

}  // namespace

CalendarSection HandleTwoDigitKey(int key, int limit, int& position, int& value, int oldValue) {
    switch (key) {
        case Qt::Key_Left:
        case Qt::Key_Right:
            position = 0;
            return TwoDigitSection::ThisSection;
        case Qt::Key_Up:
            position = 0;
            value = value + 1 > limit ? 1 : value + 1;
            return TwoDigitSection::ThisSection;
        case Qt::Key_Down:
            position = 0;
            value = value - 1 < 1 ? limit : value - 1;
            return TwoDigitSection::ThisSection;
        case Qt::Key_Back:
        case Qt::Key_Backspace:
            position = position - 1 < 0 ? 1 : position - 1;
            if (position == 0) {
                value = oldValue;
                return TwoDigitSection::PrevSection;
            }
            value /= 10;
            return TwoDigitSection::ThisSection;
        default:
            break;
    }
    if (key < Qt::Key_0 || key > Qt::Key_9) {
        return TwoDigitSection::ThisSection;
    }
    const int digit = key - Qt::Key_0;
    value = position == 0 ? digit : value % 10 * 10 + digit;
    if (value > limit) {
        value = limit;
    }
    if (++position > 1) {
        position = 0;
        return TwoDigitSection::NextSection;
    }
    return TwoDigitSection::ThisSection;
}

QString TwoDigits(int number) { return QStringLiteral("%1").arg(number, 2, 10, QLatin1Char('0')); }

}  // namespace KELO_GUI_NS
