#include "Keyboard/CKBMsgProcThread.h"

#include "MainView/CKBCmdReceverMgr.h"
#include "Keyboard/CSerialKB.h"
#include "MainView/CMainViewContainer.h"
#include "Public/CCustomEvent.h"
#include "Public/CSingleton.h"

#include <QMutexLocker>

namespace {

enum KeyboardAction {
    kActionUp = 3021,
    kActionRight = 3024,
    kActionStop = 3041,
    kActionSwitchMode = 3044,
    kActionAutoPan = 3052,
    kActionPreset = 5000,
};

constexpr int kPtzAutoPan = 29;
constexpr int kPtzGotoPreset = 39;

}  // namespace

CKBMsgProcThread::~CKBMsgProcThread() {
    stop();
    wait();
}

int CKBMsgProcThread::PtzCommandOf(int action) {
    const bool direct = action == 3002 || action == 3003 || (action >= 3011 && action <= 3016) ||
                        (action >= 3021 && action <= 3024) || action == 3029;
    if (direct) {
        return action - 3000;
    }
    if (action >= 4021 && action <= 4024) {
        return action - 4000;
    }
    if (action == kActionAutoPan) {
        return kPtzAutoPan;
    }
    if (action == kActionPreset) {
        return kPtzGotoPreset;
    }
    return -1;
}

CKBMsgProcThread::KBStep CKBMsgProcThread::Step(KBState& state, int action, int number) {
    KBStep step;
    const int mapped = PtzCommandOf(action);
    if (action == kActionSwitchMode) {
        state.switchWindowMode = !state.switchWindowMode;
        step.notice = state.switchWindowMode ? KBStep::SwitchWindowNotice : KBStep::PtzNotice;
    }
    if (state.switchWindowMode) {
        if (action >= kActionUp && action <= kActionRight) {
            step.kind = KBStep::MoveSelection;
            step.direction = action - kActionUp;
        }
        return step;
    }
    step.kind = KBStep::Ptz;
    step.speed = number;
    if (action == kActionStop) {
        step.command = state.lastCommand;
        step.stop = 1;
    } else if (action == kActionPreset) {
        // The preset number travels in the stop argument.
        step.command = mapped;
        step.stop = number;
    } else {
        state.currentCommand = mapped;
        state.lastCommand = mapped;
        step.command = mapped;
        step.stop = 0;
    }
    return step;
}

void CKBMsgProcThread::stop() {
    QMutexLocker lock(&m_mutex);
    m_bStop = true;
    m_wait.wakeOne();
}

void CKBMsgProcThread::StartNow() {
    QMutexLocker lock(&m_mutex);
    m_wait.wakeOne();
}

void CKBMsgProcThread::customEvent(QEvent* event) {
    if (static_cast<int>(event->type()) != kCommandEvent) {
        return;
    }
    const CKBCmdReceverMgr* receiver = Kelo7310::CSingleton<CKBCmdReceverMgr>::Instance();
    if (receiver->m_bLocked) {
        return;
    }
    const int window = receiver->GetCurPreviewWndIndex();
    if (window < 0) {
        return;
    }
    const auto* command = static_cast<const qKelo7310::CCustomEvent*>(event);
    const int action = command->GetData(33).toInt();
    const int number = command->GetData(34).toInt();
    const KBStep step = Step(m_state, action, number);

    CSerialKB* keyboard = Kelo7310::CSingleton<CSerialKB>::Instance();
    if (step.notice == KBStep::SwitchWindowNotice) {
        keyboard->ShowKBMsg(tr("The keyboard is currently switch window mode."));
    } else if (step.notice == KBStep::PtzNotice) {
        keyboard->ShowKBMsg(tr("The keyboard is currently PTZ control mode."));
    }
    CMainViewContainer* container = Kelo7310::CSingleton<CMainViewContainer>::Instance();
    switch (step.kind) {
        case KBStep::Ptz:
            container->SetPtzControl(window, step.command, step.stop, step.speed);
            break;
        case KBStep::MoveSelection:
            container->MoveSelectPlayWndToNext(
                window, static_cast<CMainViewContainer::SelectWindowMoveDirection>(step.direction));
            break;
        case KBStep::Nothing:
            break;
    }
}
