#include "Public/Validator/RefusedKeyTip.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QDateTimeEdit>
#include <QDoubleSpinBox>
#include <QDoubleValidator>
#include <QEvent>
#include <QIntValidator>
#include <QLineEdit>
#include <QPoint>
#include <QSpinBox>

#include "Public/ToolTip/CToolTip.h"

KELO_WIDGET_NS_BEGIN

namespace {

const char* const kExplained = "keloRefusedKeysExplained";

// The spin box or date and time edit whose text the line edit holds; null
// for a line edit of its own.
QAbstractSpinBox* OwnerOf(const QLineEdit* edit) {
    return edit != nullptr ? qobject_cast<QAbstractSpinBox*>(edit->parentWidget()) : nullptr;
}

QString RangeOf(const QAbstractSpinBox* box) {
    if (const auto* spin = qobject_cast<const QSpinBox*>(box)) {
        return QStringLiteral("%1-%2").arg(spin->minimum()).arg(spin->maximum());
    }
    if (const auto* spin = qobject_cast<const QDoubleSpinBox*>(box)) {
        const int decimals = spin->decimals();
        return QStringLiteral("%1-%2").arg(QString::number(spin->minimum(), 'f', decimals),
                                           QString::number(spin->maximum(), 'f', decimals));
    }
    if (const auto* edit = qobject_cast<const QDateTimeEdit*>(box)) {
        const QString format = edit->displayFormat();
        QDateTime bottom = edit->minimumDateTime();
        QDateTime top = edit->maximumDateTime();
        // A field that shows no date, or no year, takes every time of a day,
        // or every day of a year, that a range of many days or years holds:
        // its first and last are named, not the range's own ends, which the
        // field does not show.
        const bool showsDate =
            format.contains(QLatin1Char('d')) || format.contains(QLatin1Char('M')) || format.contains(QLatin1Char('y'));
        if (!showsDate && bottom.date() < top.date()) {
            bottom.setTime(QTime(0, 0));
            top.setTime(QTime(23, 59, 59, 999));
        } else if (showsDate && !format.contains(QLatin1Char('y')) && bottom.date().addYears(1) <= top.date()) {
            bottom = QDateTime(QDate(2000, 1, 1), QTime(0, 0));
            top = QDateTime(QDate(2000, 12, 31), QTime(23, 59, 59, 999));
        }
        // Spaced apart: a date's own dashes would run into the range's.
        return QStringLiteral("%1 - %2").arg(bottom.toString(format), top.toString(format));
    }
    return QString();
}

// Whether the field is taking a key or an input method's text of the
// operator's. Qt's line edit emits inputRejected alike for a key it refuses
// and for a text the program sets that its validator calls invalid (a page
// filling a device's value its range leaves out): only the first is the
// operator's to be told. A spin box takes the keys itself and hands them to
// its line edit directly, past the line edit's event filters.
class COperatorInput : public QObject {
public:
    COperatorInput(QLineEdit* edit, QWidget* owner) : QObject(edit) {
        edit->installEventFilter(this);
        if (owner != nullptr) {
            owner->installEventFilter(this);
        }
    }

    bool Taking() const { return m_taking; }

    bool eventFilter(QObject* watched, QEvent* event) override {
        const QEvent::Type type = event->type();
        if (type == QEvent::KeyPress || type == QEvent::InputMethod) {
            m_taking = true;
            // Over once the event and all it set off are done: the next turn
            // of the event loop.
            if (!m_endPosted) {
                m_endPosted = true;
                QMetaObject::invokeMethod(
                    this,
                    [this] {
                        m_taking = false;
                        m_endPosted = false;
                    },
                    Qt::QueuedConnection);
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    bool m_taking = false;
    bool m_endPosted = false;
};

// A text the program sets starts the field's undo history afresh, and Qt
// keeps it though the validator refuses it: a refusal of such a text while
// a key is handled (a save at Return that shows the page again) is the
// program's, not the key's.
bool SetByTheProgram(const QLineEdit* edit) {
    if (edit->isUndoAvailable() || edit->validator() == nullptr) {
        return false;
    }
    QString text = edit->text();
    int position = edit->cursorPosition();
    return edit->validator()->validate(text, position) == QValidator::Invalid;
}

// Watches the application's events for a field's first key or focus.
class CRefusedKeyWatch : public QObject {
public:
    explicit CRefusedKeyWatch(QObject* parent) : QObject(parent) {}

    bool eventFilter(QObject* watched, QEvent* event) override {
        const QEvent::Type type = event->type();
        if (type == QEvent::KeyPress || type == QEvent::FocusIn) {
            if (auto* edit = qobject_cast<QLineEdit*>(watched)) {
                ExplainRefusedKeys(edit);
            } else if (auto* box = qobject_cast<QAbstractSpinBox*>(watched)) {
                // The box has the focus and the keys, its line edit neither.
                ExplainRefusedKeys(box->findChild<QLineEdit*>(QString(), Qt::FindDirectChildrenOnly));
            }
        }
        return QObject::eventFilter(watched, event);
    }
};

}  // namespace

QString RefusedKeyText(const QLineEdit* edit, const QString& rangeText) {
    if (!rangeText.isEmpty()) {
        return rangeText;
    }
    if (edit == nullptr) {
        return QString();
    }
    if (!edit->toolTip().isEmpty()) {
        return edit->toolTip();
    }
    if (const QAbstractSpinBox* owner = OwnerOf(edit)) {
        return !owner->toolTip().isEmpty() ? owner->toolTip() : RangeOf(owner);
    }
    if (const auto* rule = qobject_cast<const QIntValidator*>(edit->validator())) {
        return QStringLiteral("%1-%2").arg(rule->bottom()).arg(rule->top());
    }
    if (const auto* rule = qobject_cast<const QDoubleValidator*>(edit->validator())) {
        const int decimals = rule->decimals();
        return QStringLiteral("%1-%2").arg(QString::number(rule->bottom(), 'f', decimals),
                                           QString::number(rule->top(), 'f', decimals));
    }
    return QString();
}

void ExplainRefusedKeys(QLineEdit* edit, const QString& rangeText) {
    // Pages that rebuild their controls on every visit call this each time;
    // one connection is enough.
    if (edit == nullptr || edit->property(kExplained).toBool()) {
        return;
    }
    edit->setProperty(kExplained, true);
    QWidget* owner = OwnerOf(edit);
    // The operator sees the box, and it holds the focus.
    QWidget* field = owner != nullptr ? owner : edit;
    auto* input = new COperatorInput(edit, owner);
    QObject::connect(edit, &QLineEdit::inputRejected, edit, [edit, field, input, rangeText] {
        if (!input->Taking() || SetByTheProgram(edit)) {
            return;
        }
        const QString text = RefusedKeyText(edit, rangeText);
        if (!text.isEmpty()) {
            CToolTip::ShowTextWhileFocused(field->mapToGlobal(QPoint(0, 0)), text, field);
        }
    });
}

void ExplainRefusedKeysBelow(QWidget* root) {
    if (root == nullptr) {
        return;
    }
    // Every field, as a page may give one its validator only later (for the
    // point the operator picks); one without a text to tell stays silent.
    // The line edits of spin boxes and date and time edits are among them.
    for (QLineEdit* edit : root->findChildren<QLineEdit*>()) {
        ExplainRefusedKeys(edit);
    }
}

void ExplainRefusedKeysEverywhere() {
    static const char* const kWatched = "keloRefusedKeysWatched";
    QCoreApplication* application = QCoreApplication::instance();
    if (application == nullptr || application->property(kWatched).toBool()) {
        return;
    }
    application->setProperty(kWatched, true);
    application->installEventFilter(new CRefusedKeyWatch(application));
}

KELO_WIDGET_NS_END
