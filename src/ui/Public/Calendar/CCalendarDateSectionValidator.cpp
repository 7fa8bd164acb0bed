#include "Public/Calendar/CCalendarDateSectionValidator.h"

KELO_WIDGET_NS_BEGIN

QString KELO_VARIANT_NAME(QCalendarDateSectionValidator,
                          CCalendarDateSectionValidator)::highlightString(const QString& text, int position) {
    if (position == 0) {
        return QStringLiteral("<b>") + text + QStringLiteral("</b>");
    }
    const int start = text.length() - position;
    return text.left(start) + QStringLiteral("<b>") + text.mid(start, position) + QStringLiteral("</b>");
}

KELO_WIDGET_NS_END
