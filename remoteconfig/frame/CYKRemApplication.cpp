/*
 * Intercepts tool tip events before normal delivery and answers them with the receiver's `text`
 * or, failing that, its `currentText` property; whatever it does not answer goes to QApplication
 * unchanged.
 */
#include "CYKRemApplication.h"

#include <QFont>
#include <QHelpEvent>
#include <QToolTip>
#include <QVariant>

namespace YKConfig {

namespace {

bool ShowOwnText(const QVariant& text, const QEvent* event) {
    // An object without the property yields an invalid variant, which counts as null, so the
    // caller can try the next property.
    if (text.isNull()) {
        return false;
    }
    // The cast holds because notify comes here with ToolTip events only.
    QToolTip::showText(static_cast<const QHelpEvent*>(event)->globalPos(), text.toString());
    return true;
}

}  // namespace

CYKRemApplication::CYKRemApplication(int& argc, char** argv) : QApplication(argc, argv) {}

bool CYKRemApplication::notify(QObject* receiver, QEvent* event) {
    if (receiver == nullptr || event == nullptr || event->type() != QEvent::ToolTip) {
        return QApplication::notify(receiver, event);
    }
    // An own tool tip wins; a line edit would only repeat what it shows.
    if (!receiver->property("toolTip").isNull() || receiver->qt_metacast("QLineEdit") != nullptr) {
        return QApplication::notify(receiver, event);
    }
    if (ShowOwnText(receiver->property("text"), event) || ShowOwnText(receiver->property("currentText"), event)) {
        return true;
    }
    return QApplication::notify(receiver, event);
}

void CYKRemApplication::SetAppFont() {
    QFont font = QApplication::font();
    font.setFamily(QStringLiteral("Arial"));
    font.setStyleHint(QFont::SansSerif, QFont::PreferAntialias);
    QApplication::setFont(font);
}

}  // namespace YKConfig
