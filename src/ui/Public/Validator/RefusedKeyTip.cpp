#include "Public/Validator/RefusedKeyTip.h"

#include <QApplication>
#include <QDoubleValidator>
#include <QEvent>
#include <QIntValidator>
#include <QLineEdit>
#include <QPoint>

#include "Public/ToolTip/CToolTip.h"

KELO_WIDGET_NS_BEGIN

namespace {

const char* const kExplained = "keloRefusedKeysExplained";

// Watches the application's events for a line edit's first key or focus.
class CRefusedKeyWatch : public QObject {
public:
    explicit CRefusedKeyWatch(QObject* parent) : QObject(parent) {}

    bool eventFilter(QObject* watched, QEvent* event) override {
        const QEvent::Type type = event->type();
        if (type == QEvent::KeyPress || type == QEvent::FocusIn) {
            if (auto* edit = qobject_cast<QLineEdit*>(watched)) {
                ExplainRefusedKeys(edit);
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
    QObject::connect(edit, &QLineEdit::inputRejected, edit, [edit, rangeText] {
        const QString text = RefusedKeyText(edit, rangeText);
        if (!text.isEmpty()) {
            CToolTip::ShowTextWhileFocused(edit->mapToGlobal(QPoint(0, 0)), text, edit);
        }
    });
}

void ExplainRefusedKeysBelow(QWidget* root) {
    if (root == nullptr) {
        return;
    }
    // Every field, as a page may give one its validator only later (for the
    // point the operator picks); one without a text to tell stays silent.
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
