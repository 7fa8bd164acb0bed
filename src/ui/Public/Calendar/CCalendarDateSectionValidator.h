#ifndef KELO_UI_PUBLIC_CALENDAR_CCALENDARDATESECTIONVALIDATOR_H
#define KELO_UI_PUBLIC_CALENDAR_CCALENDARDATESECTIONVALIDATOR_H

#include "Public/GuiVariant.h"

#include <QDate>
#include <QLocale>
#include <QString>

KELO_WIDGET_NS_BEGIN

// One section (day, month or year) of a date typed on the calendar: the
// digits typed so far, the value they make and the value before typing.
class KELO_VARIANT_NAME(QCalendarDateSectionValidator, CCalendarDateSectionValidator) {
public:
    // Where the entry goes after a key.
    enum Section {
        NextSection,
        ThisSection,
        PrevSection,
    };

    virtual ~KELO_VARIANT_NAME(QCalendarDateSectionValidator, CCalendarDateSectionValidator)() = default;
    virtual Section handleKey(int key) = 0;
    virtual QDate applyToDate(const QDate& date) const = 0;
    virtual void setDate(const QDate& date) = 0;
    // The section while it is being typed, the typed digits in bold.
    virtual QString text() const = 0;
    // The section of a date, written with the format letter `repeat` times.
    virtual QString text(const QDate& date, int repeat) const = 0;

    QLocale m_locale;

protected:
    // The whole text in bold before any digit, else its last `position`
    // characters.
    static QString highlightString(const QString& text, int position);
};

KELO_WIDGET_NS_END

#endif
