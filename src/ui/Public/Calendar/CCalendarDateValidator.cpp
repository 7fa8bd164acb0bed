#include "Public/Calendar/CCalendarDateValidator.h"

#include <QKeyEvent>

KELO_WIDGET_NS_BEGIN

using DateValidator = KELO_VARIANT_NAME(QCalendarDateValidator, CCalendarDateValidator);

DateValidator::KELO_VARIANT_NAME(QCalendarDateValidator, CCalendarDateValidator)() { m_separators << QString(); }

DateValidator::~KELO_VARIANT_NAME(QCalendarDateValidator, CCalendarDateValidator)() { clear(); }

void DateValidator::setLocale(const QLocale& locale) {
    m_yearValidator.m_locale = locale;
    m_monthValidator.m_locale = locale;
    m_dayValidator.m_locale = locale;
}

void DateValidator::clear() {
    qDeleteAll(m_tokens);
    m_tokens.clear();
    m_currentToken = nullptr;
    m_separators.clear();
}

int DateValidator::countRepeat(const QString& text, int index) {
    const QChar letter = text.at(index);
    int count = 1;
    while (index + count < text.size() && text.at(index + count) == letter) {
        ++count;
    }
    return count;
}

void DateValidator::setFormat(const QString& format) {
    clear();
    QString separator;
    bool literal = false;
    int position = 0;
    while (position < format.size()) {
        const QChar letter = format.at(position);
        if (letter == QLatin1Char('\'')) {
            literal = !literal;
            ++position;
            continue;
        }
        SectionValidator* section = nullptr;
        if (!literal) {
            if (letter == QLatin1Char('d')) {
                section = &m_dayValidator;
            } else if (letter == QLatin1Char('M')) {
                section = &m_monthValidator;
            } else if (letter == QLatin1Char('y')) {
                section = &m_yearValidator;
            }
        }
        if (section == nullptr) {
            separator += letter;
            ++position;
            continue;
        }
        // A run longer than four letters goes on as a further section.
        const int repeat = qMin(countRepeat(format, position), 4);
        m_tokens.append(new SectionToken{section, repeat});
        m_separators.append(separator);
        separator.clear();
        if (m_currentToken == nullptr) {
            m_currentToken = m_tokens.first();
        }
        position += repeat;
    }
    m_separators.append(separator);
}

void DateValidator::setInitialDate(const QDate& date) {
    m_yearValidator.setDate(date);
    m_monthValidator.setDate(date);
    m_dayValidator.setDate(date);
    m_initialDate = date;
    m_currentDate = date;
    m_lastSectionMove = SectionValidator::ThisSection;
}

QString DateValidator::currentText() const {
    QString text;
    for (int i = 0; i < m_tokens.size(); ++i) {
        text += m_separators.at(i);
        const SectionToken* token = m_tokens.at(i);
        text +=
            token == m_currentToken ? token->validator->text() : token->validator->text(m_currentDate, token->repeat);
    }
    text += m_separators.last();
    return text;
}

void DateValidator::handleKeyEvent(QKeyEvent* keyEvent) {
    if (m_currentToken == nullptr) {
        return;
    }
    const int key = keyEvent->key();
    if (m_lastSectionMove == SectionValidator::NextSection && (key == Qt::Key_Back || key == Qt::Key_Backspace)) {
        toPreviousToken();
    }
    if (key == Qt::Key_Right) {
        toNextToken();
    } else if (key == Qt::Key_Left) {
        toPreviousToken();
    }
    m_lastSectionMove = m_currentToken->validator->handleKey(key);
    applyToDate();
    if (m_lastSectionMove == SectionValidator::NextSection) {
        toNextToken();
    } else if (m_lastSectionMove == SectionValidator::PrevSection) {
        toPreviousToken();
    }
}

void DateValidator::applyToDate() {
    m_currentDate = m_yearValidator.applyToDate(m_currentDate);
    m_currentDate = m_monthValidator.applyToDate(m_currentDate);
    m_currentDate = m_dayValidator.applyToDate(m_currentDate);
}

void DateValidator::toNextToken() {
    const int index = m_tokens.indexOf(m_currentToken);
    if (index < 0) {
        return;
    }
    m_currentToken = m_tokens.at((index + 1) % m_tokens.size());
}

void DateValidator::toPreviousToken() {
    const int index = m_tokens.indexOf(m_currentToken);
    if (index < 0) {
        return;
    }
    m_currentToken = m_tokens.at(index == 0 ? m_tokens.size() - 1 : index - 1);
}

KELO_WIDGET_NS_END
