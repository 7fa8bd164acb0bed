#include "playback/CSmartMenu.h"

#include <QAction>
#include <QActionGroup>
#include <QIcon>

CSmartMenu::CSmartMenu(QWidget* parent) : QMenu(parent) {
    setTitle(tr("Smart Search"));
    setIcon(QIcon(":/images/Playback/SwitchDynamicAnalysis.png"));
    connect(addAction(QIcon(":/images/Playback/DynamicPainter.png"), tr("Draw Area")), &QAction::triggered, this,
            &CSmartMenu::SignalDrawArea);
    connect(addAction(QIcon(":/images/Playback/DynamicFullScreen.png"), tr("All Area")), &QAction::triggered, this,
            &CSmartMenu::SignalDrawAllArea);
    connect(addAction(QIcon(":/images/Playback/DynamicClearScreen.png"), tr("Clear Area")), &QAction::triggered, this,
            &CSmartMenu::SignalClearArea);
    addSeparator();
    m_pSensitivityGroup = new QActionGroup(this);
    m_pSensitivityGroup->setExclusive(true);
    for (int value = 0; value < 3; ++value) {
        QAction* level = addAction(QString::number(value + 1));
        level->setCheckable(true);
        level->setChecked(value == 0);
        level->setData(value);
        m_pSensitivityGroup->addAction(level);
    }
    connect(m_pSensitivityGroup, &QActionGroup::triggered, this, qOverload<QAction*>(&CSmartMenu::OnSensitivity));
    addSeparator();
    connect(addAction(QIcon(":/images/Playback/DynamicAnalysis.png"), tr("Start")), &QAction::triggered, this,
            &CSmartMenu::SignalStartSearch);
    connect(addAction(QIcon(":/images/Playback/DynamicPre.png"), tr("Previous Event")), &QAction::triggered, this,
            &CSmartMenu::SignalPreEvent);
    connect(addAction(QIcon(":/images/Playback/DynamicNext.png"), tr("Next Event")), &QAction::triggered, this,
            &CSmartMenu::SignalNextEvent);
}

void CSmartMenu::OnSensitivity(int value) {
    for (QAction* level : m_pSensitivityGroup->actions()) {
        if (level->data().toInt() == value) {
            level->setChecked(true);
            return;
        }
    }
}

void CSmartMenu::OnSensitivity(QAction* action) {
    if (action != nullptr) {
        emit SignalSensitivityChanged(action->data().toInt());
    }
}
