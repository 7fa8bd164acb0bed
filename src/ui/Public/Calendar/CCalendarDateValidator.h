#ifndef KELO_UI_PUBLIC_CALENDAR_CCALENDARDATEVALIDATOR_H
#define KELO_UI_PUBLIC_CALENDAR_CCALENDARDATEVALIDATOR_H

#include "Public/Calendar/CCalendarDayValidator.h"
#include "Public/Calendar/CCalendarMonthValidator.h"
#include "Public/Calendar/CCalendarYearValidator.h"

#include <QList>
#include <QStringList>

class QKeyEvent;

KELO_WIDGET_NS_BEGIN

// The date being typed on the calendar, split into the sections of a date
// format ("dd/MM/yyyy": day, month, year with their separators). Keys go to
// the section under edit; after each the date is rebuilt from all sections.
class KELO_VARIANT_NAME(QCalendarDateValidator, CCalendarDateValidator) {
public:
    using SectionValidator = KELO_VARIANT_NAME(QCalendarDateSectionValidator, CCalendarDateSectionValidator);

    KELO_VARIANT_NAME(QCalendarDateValidator, CCalendarDateValidator)();
    ~KELO_VARIANT_NAME(QCalendarDateValidator, CCalendarDateValidator)();
    KELO_VARIANT_NAME(QCalendarDateValidator, CCalendarDateValidator)
    (const KELO_VARIANT_NAME(QCalendarDateValidator, CCalendarDateValidator) &) = delete;
    KELO_VARIANT_NAME(QCalendarDateValidator, CCalendarDateValidator) & operator=(
        const KELO_VARIANT_NAME(QCalendarDateValidator, CCalendarDateValidator) &) = delete;

    void setLocale(const QLocale& locale);
    void setFormat(const QString& format);
    void setInitialDate(const QDate& date);
    QDate currentDate() const { return m_currentDate; }
    // The date as typed so far: rich text, the section under edit in bold.
    QString currentText() const;
    void handleKeyEvent(QKeyEvent* keyEvent);

private:
    struct SectionToken {
        SectionValidator* validator;
        int repeat;
    };

    void clear();
    static int countRepeat(const QString& text, int index);
    void applyToDate();
    void toNextToken();
    void toPreviousToken();

    QStringList m_separators;
    QList<SectionToken*> m_tokens;
    KELO_VARIANT_NAME(QCalendarYearValidator, CCalendarYearValidator) m_yearValidator;
    KELO_VARIANT_NAME(QCalendarMonthValidator, CCalendarMonthValidator) m_monthValidator;
    KELO_VARIANT_NAME(QCalendarDayValidator, CCalendarDayValidator) m_dayValidator;
    SectionToken* m_currentToken = nullptr;
    QDate m_initialDate;
    QDate m_currentDate;
    SectionValidator::Section m_lastSectionMove = SectionValidator::ThisSection;
};

KELO_WIDGET_NS_END

#endif
