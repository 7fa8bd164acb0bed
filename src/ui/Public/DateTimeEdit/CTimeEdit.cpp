#include "Public/DateTimeEdit/CTimeEdit.h"

#include <QEvent>
#include <QLineEdit>

KELO_WIDGET_NS_BEGIN

CTimeEdit::CTimeEdit(QWidget* parent) : QTimeEdit(parent) { Init(); }

CTimeEdit::CTimeEdit(const QTime& time, QWidget* parent) : QTimeEdit(time, parent) { Init(); }

void CTimeEdit::Init() {
    setDisplayFormat(QStringLiteral("hh:mm:ss"));
    lineEdit()->installEventFilter(this);
}

bool CTimeEdit::eventFilter(QObject* watched, QEvent* event) {
    if (watched == lineEdit() && event->type() == QEvent::MouseButtonRelease) {
        emit SignalClicked();
    }
    return QTimeEdit::eventFilter(watched, event);
}

void CTimeEdit::OnChangeTime(int value) {
    const QTime now = time();
    QTime changed;
    switch (currentSection()) {
        case HourSection:
            changed = QTime(value, now.minute(), now.second(), now.msec());
            break;
        case MinuteSection:
            changed = QTime(now.hour(), value, now.second(), now.msec());
            break;
        case SecondSection:
            changed = QTime(now.hour(), now.minute(), value, now.msec());
            break;
        default:
            return;
    }
    if (changed.isValid()) {
        setTime(changed);
    }
}

KELO_WIDGET_NS_END
