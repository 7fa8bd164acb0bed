/*
 * Swaps icon, tooltip and stored state together, for the constructor's first look too; an unknown
 * value returns before the store, so GetState keeps matching the look last applied.
 */
#include "MainView/CMainviewStartButton.h"

CMainviewStartButton::CMainviewStartButton(QWidget* parent) : QToolButton(parent) { SetState(StateStart); }

void CMainviewStartButton::SetState(StateType state) {
    switch (state) {
        case StateStart:
            setIcon(QIcon(QStringLiteral(":/images/MainView/ButtonIcon/StartViewing.png")));
            setToolTip(tr("Start Playing"));
            break;
        case StateStop:
            setIcon(QIcon(QStringLiteral(":/images/MainView/ButtonIcon/StopViewing.png")));
            setToolTip(tr("Stop Playing"));
            break;
        default:
            return;
    }
    m_eState = state;
}
