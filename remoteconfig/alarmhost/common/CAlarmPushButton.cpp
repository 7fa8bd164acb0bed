/*
 * Turns Qt's plain click into one that carries an id. Each constructor connects the click to
 * buttonClickedTemp, which reads the id at click time, so it may be set or changed after
 * construction.
 */
#include "common/CAlarmPushButton.h"

namespace YKConfig {

CAlarmPushButton::CAlarmPushButton(QWidget* parent) : CPushButton(parent) { ConnectClick(); }

CAlarmPushButton::CAlarmPushButton(const QString& text, QWidget* parent) : CPushButton(text, parent) { ConnectClick(); }

CAlarmPushButton::CAlarmPushButton(const QIcon& icon, const QString& text, QWidget* parent)
    : CPushButton(icon, text, parent) {
    ConnectClick();
}

void CAlarmPushButton::ConnectClick() {
    connect(this, &QPushButton::clicked, this, &CAlarmPushButton::buttonClickedTemp);
}

void CAlarmPushButton::buttonClickedTemp() {
    // Zero is a valid id.
    if (m_iButtonId >= 0) {
        emit buttonClicked(m_iButtonId);
    }
}

}  // namespace YKConfig
