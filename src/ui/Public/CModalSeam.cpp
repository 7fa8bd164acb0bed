#include "Public/CModalSeam.h"

#include <QAction>
#include <QDialog>
#include <QMenu>

#include <mutex>
#include <utility>

KELO_WIDGET_NS_BEGIN

namespace {

struct ModalSeamHooks {
    std::mutex mutex;
    CModalSeam::MessageHook messageHook;
    CModalSeam::DialogHook dialogHook;
    CModalSeam::MenuHook menuHook;
};

ModalSeamHooks& ModalSeamState() {
    static ModalSeamHooks s_hooks;
    return s_hooks;
}

QMessageBox::Icon ModalSeamIcon(CModalSeam::Kind kind) {
    switch (kind) {
        case CModalSeam::Question:
            return QMessageBox::Question;
        case CModalSeam::Warning:
            return QMessageBox::Warning;
        case CModalSeam::Critical:
            return QMessageBox::Critical;
        case CModalSeam::Information:
            break;
    }
    return QMessageBox::Information;
}

}  // namespace

QMessageBox::StandardButton CModalSeam::ShowMessage(QWidget* parent, Kind kind, const QString& title,
                                                    const QString& text, QMessageBox::StandardButtons buttons,
                                                    QMessageBox::StandardButton defaultButton) {
    // The hook is called outside the lock: it may itself show a message.
    const MessageHook hook = CurrentMessageHook();
    if (hook) {
        return hook(kind, title, text, buttons);
    }
    QMessageBox box(ModalSeamIcon(kind), title, text, buttons, parent);
    if (defaultButton != QMessageBox::NoButton) {
        box.setDefaultButton(defaultButton);
    }
    return static_cast<QMessageBox::StandardButton>(box.exec());
}

int CModalSeam::ExecDialog(QDialog& dialog) {
    const DialogHook hook = CurrentDialogHook();
    if (hook) {
        return hook(dialog);
    }
    return dialog.exec();
}

QAction* CModalSeam::ExecMenu(QMenu& menu, const QPoint& globalPos) {
    const MenuHook hook = CurrentMenuHook();
    if (!hook) {
        return menu.exec(globalPos);
    }
    QAction* chosen = hook(menu, globalPos);
    if (chosen != nullptr) {
        chosen->trigger();
    }
    return chosen;
}

void CModalSeam::SetMessageHook(MessageHook hook) {
    ModalSeamHooks& state = ModalSeamState();
    std::lock_guard<std::mutex> lock(state.mutex);
    state.messageHook = std::move(hook);
}

void CModalSeam::SetDialogHook(DialogHook hook) {
    ModalSeamHooks& state = ModalSeamState();
    std::lock_guard<std::mutex> lock(state.mutex);
    state.dialogHook = std::move(hook);
}

void CModalSeam::SetMenuHook(MenuHook hook) {
    ModalSeamHooks& state = ModalSeamState();
    std::lock_guard<std::mutex> lock(state.mutex);
    state.menuHook = std::move(hook);
}

CModalSeam::MessageHook CModalSeam::CurrentMessageHook() {
    ModalSeamHooks& state = ModalSeamState();
    std::lock_guard<std::mutex> lock(state.mutex);
    return state.messageHook;
}

CModalSeam::DialogHook CModalSeam::CurrentDialogHook() {
    ModalSeamHooks& state = ModalSeamState();
    std::lock_guard<std::mutex> lock(state.mutex);
    return state.dialogHook;
}

CModalSeam::MenuHook CModalSeam::CurrentMenuHook() {
    ModalSeamHooks& state = ModalSeamState();
    std::lock_guard<std::mutex> lock(state.mutex);
    return state.menuHook;
}

CModalSeam::ScopedHooks::ScopedHooks(MessageHook messageHook, DialogHook dialogHook, MenuHook menuHook)
    : m_previousMessageHook(CurrentMessageHook()),
      m_previousDialogHook(CurrentDialogHook()),
      m_previousMenuHook(CurrentMenuHook()) {
    SetMessageHook(std::move(messageHook));
    SetDialogHook(std::move(dialogHook));
    SetMenuHook(std::move(menuHook));
}

CModalSeam::ScopedHooks::~ScopedHooks() {
    SetMessageHook(std::move(m_previousMessageHook));
    SetDialogHook(std::move(m_previousDialogHook));
    SetMenuHook(std::move(m_previousMenuHook));
}

KELO_WIDGET_NS_END
