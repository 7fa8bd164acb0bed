#include "AlarmEvent/CEventPlaybackPlayWnd.h"

#include "playback/CPlayWndGroup.h"

CEventPlaybackPlayWnd::CEventPlaybackPlayWnd(QWidget* parent) : CPlayerFrame(parent) {}

CEventPlaybackPlayWnd::~CEventPlaybackPlayWnd() {
    if (m_pGroup != nullptr) {
        m_pGroup->RemovePlay(this);
    }
}

void CEventPlaybackPlayWnd::setObjectName(const QString& name) {
    QObject::setObjectName(name);
    SetBorderColor(BorderNormal);
}

void CEventPlaybackPlayWnd::mousePressEvent(QMouseEvent* event) {
    if (m_pGroup != nullptr) {
        m_pGroup->NextSelectState(this);
    }
    CPlayerFrame::mousePressEvent(event);
}
