#include "CutModePtzButton.h"

#include "Public/Base/CTimerFactory.h"
#include "Public/Base/CWidgetTimer.h"

CutModeWidget* CutModePtzButton::m_pCutModeWidget = nullptr;

namespace {
constexpr int kRepeatMs = 40;
}

CutModePtzButton::CutModePtzButton(QWidget* parent) : QToolButton(parent) {
    m_pRepeat = CTimerFactory::Create(this);
    connect(m_pRepeat, &CWidgetTimer::SignalTimeout, this, &CutModePtzButton::onPressTodo);
}

CutModePtzButton::~CutModePtzButton() { m_pCutModeWidget = nullptr; }

void CutModePtzButton::mousePressEvent(QMouseEvent* event) {
    QToolButton::mousePressEvent(event);
    m_pRepeat->Start(kRepeatMs);
}

void CutModePtzButton::mouseReleaseEvent(QMouseEvent* event) {
    m_pRepeat->Stop();
    QToolButton::mouseReleaseEvent(event);
}

void CutModePtzButton::leaveEvent(QEvent* event) {
    m_pRepeat->Stop();
    QToolButton::leaveEvent(event);
}

// Each tick steps the selected view; that comes with the steering of the
// views.
void CutModePtzButton::onPressTodo() {}
