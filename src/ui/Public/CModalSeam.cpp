#include "Public/CModalSeam.h"

#include <QAction>
#include <QDialog>
#include <QEvent>
#include <QMenu>
#include <QPointer>

#include <mutex>
#include <utility>
#include <vector>

KELO_WIDGET_NS_BEGIN

namespace {

struct ModalSeamHooks {
    std::mutex mutex;
    CModalSeam::MessageHook messageHook;
    CModalSeam::DialogHook dialogHook;
    CModalSeam::MenuHook menuHook;
    int scopes = 0;  // ScopedHooks alive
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

// While a box runs its loop over a window, the host may ask for the window
// to go (a deferred deletion, run by the box's own loop). The deletion
// would free the box, which lives on its caller's stack, and then the
// caller's window under it. The hold keeps every owner of the box alive
// until the box is over: the request ends the box instead, as a close
// would, and is made again once the box has returned.
class CDeletionHold : public QObject {
public:
    CDeletionHold(QWidget& box, std::function<void()> endBox) : m_endBox(std::move(endBox)) {
        for (QObject* owner = box.parent(); owner != nullptr; owner = owner->parent()) {
            m_owners.emplace_back(owner);
            owner->installEventFilter(this);
        }
    }
    ~CDeletionHold() override {
        for (const QPointer<QObject>& owner : m_owners) {
            if (owner != nullptr) {
                owner->removeEventFilter(this);
            }
        }
        for (const QPointer<QObject>& owner : m_held) {
            if (owner != nullptr) {
                owner->deleteLater();
            }
        }
    }
    CDeletionHold(const CDeletionHold&) = delete;
    CDeletionHold& operator=(const CDeletionHold&) = delete;

    bool Held() const { return !m_held.empty(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::DeferredDelete) {
            return false;
        }
        m_held.emplace_back(watched);
        m_endBox();
        return true;
    }

private:
    std::function<void()> m_endBox;
    std::vector<QPointer<QObject>> m_owners;
    std::vector<QPointer<QObject>> m_held;
};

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
    const CDeletionHold hold(box, [&box] { box.reject(); });
    const auto pressed = static_cast<QMessageBox::StandardButton>(box.exec());
    return hold.Held() ? QMessageBox::NoButton : pressed;
}

int CModalSeam::ExecDialog(QDialog& dialog) {
    const CDeletionHold hold(dialog, [&dialog] { dialog.reject(); });
    const DialogHook hook = CurrentDialogHook();
    const int result = hook ? hook(dialog) : dialog.exec();
    // A window that was to go while the dialog ran ended the dialog.
    return hold.Held() ? QDialog::Rejected : result;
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
    {
        ModalSeamHooks& state = ModalSeamState();
        std::lock_guard<std::mutex> lock(state.mutex);
        m_depth = ++state.scopes;
    }
    SetMessageHook(std::move(messageHook));
    SetDialogHook(std::move(dialogHook));
    SetMenuHook(std::move(menuHook));
}

CModalSeam::ScopedHooks::~ScopedHooks() {
    {
        ModalSeamHooks& state = ModalSeamState();
        std::lock_guard<std::mutex> lock(state.mutex);
        if (m_depth != state.scopes) {
            qFatal("CModalSeam: hooks ended while %d scope(s) they enclose are still alive", state.scopes - m_depth);
        }
        --state.scopes;
    }
    SetMessageHook(std::move(m_previousMessageHook));
    SetDialogHook(std::move(m_previousDialogHook));
    SetMenuHook(std::move(m_previousMenuHook));
}

KELO_WIDGET_NS_END
