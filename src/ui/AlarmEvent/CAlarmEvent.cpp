#include "AlarmEvent/CAlarmEvent.h"

#include "PageNameLabel.h"
#include "struFrameTypeData.h"

#include <QWidget>

CAlarmEvent::CAlarmEvent(QWidget* parent) : CBaseFrame(parent) {
    ShowPageName(this);
    Dock();
}

int CAlarmEvent::GetType() { return qKelo7310::struFrameTypeData::AlarmEvent; }

void CAlarmEvent::Dock() { setFixedHeight(kDockedHeight); }

void CAlarmEvent::OnMaxsizeState() {
    setMinimumHeight(0);
    setMaximumHeight(QWIDGETSIZE_MAX);
    emit ShowMaxSize();
}

void CAlarmEvent::OnCloseTab() {
    m_raised = true;
    Dock();
    show();
}
