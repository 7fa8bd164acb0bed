/*
 * Repeats a steering step for as long as the button is held. A press starts the timer, and a
 * release or the pointer leaving the button stops it. Each tick goes through the shared panel
 * pointer to the selected view's scan object and passes the button's object name as the command.
 */
#include "FishEye/CutModePtzButton.h"

#include "FishEye/CutModeWidget.h"
#include "FishEye/PtzScanObject.h"
#include "FishEye/ViewWidget.h"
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

// The pointer is shared by these buttons, so the first one destroyed clears it; later ticks find
// no panel and do nothing.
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

void CutModePtzButton::onPressTodo() {
    static const char* const kSteering[] = {
        "btnPtzAutoScanUp", "btnPtzAutoScanDown", "btnPtzAutoScanLeft", "btnPtzAutoScanRight", "ZoomUp", "ZoomDown"};
    // The view is looked up at every tick: a held button follows a change of
    // the selected view.
    ViewWidget* view = m_pCutModeWidget != nullptr ? m_pCutModeWidget->viewWidget() : nullptr;
    PtzScanObject* scan = view != nullptr ? view->dragObject() : nullptr;
    if (scan == nullptr) {
        return;
    }
    // The object name set in the form is the command, so renaming a button there disconnects it. A
    // name outside this list ticks without effect.
    for (const char* name : kSteering) {
        if (objectName() == QLatin1String(name)) {
            scan->OnPTZControl(objectName());
            return;
        }
    }
}
