#ifndef KELO_UI_PUBLIC_CMODALSEAM_H
#define KELO_UI_PUBLIC_CMODALSEAM_H

#include "Public/GuiVariant.h"

#include <QMessageBox>
#include <QString>

#include <functional>

class QAction;
class QDialog;
class QMenu;
class QPoint;
class QWidget;

KELO_WIDGET_NS_BEGIN

// The one road by which either binary shows a modal message box or runs a
// modal dialog. Nothing else calls QMessageBox's static helpers or
// QDialog::exec(): going through here lets a test answer every question the
// program asks, on the thread that asks it, without a user or a nested event
// loop.
//
// Hooks are process-wide. Install them only from tests, and only while no
// dialog is open.
class CModalSeam {
public:
    enum Kind {
        Information,
        Question,
        Warning,
        Critical,
    };

    // Receives what would be shown and returns the button "pressed".
    using MessageHook = std::function<QMessageBox::StandardButton(Kind kind, const QString& title, const QString& text,
                                                                  QMessageBox::StandardButtons buttons)>;
    // Receives the dialog instead of its exec() and returns its result code.
    using DialogHook = std::function<int(QDialog& dialog)>;
    // Receives the menu instead of its exec() and returns the chosen action,
    // null when none.
    using MenuHook = std::function<QAction*(QMenu& menu, const QPoint& globalPos)>;

    CModalSeam() = delete;

    // A message box with the kind's icon; returns the pressed button (the
    // escape button when the box is closed otherwise, as QMessageBox does).
    // A box or dialog whose window is to go (a deferred deletion of one of
    // its owners) while it runs ends at once, unanswered: NoButton, or
    // QDialog::Rejected; the window goes once the box has returned.
    static QMessageBox::StandardButton ShowMessage(QWidget* parent, Kind kind, const QString& title,
                                                   const QString& text,
                                                   QMessageBox::StandardButtons buttons = QMessageBox::Ok,
                                                   QMessageBox::StandardButton defaultButton = QMessageBox::NoButton);
    // Runs the dialog modally; its exec() result.
    static int ExecDialog(QDialog& dialog);
    // Runs the menu at the global point; the chosen action, null when none.
    // A chosen action is triggered before this returns, as QMenu::exec does,
    // also when a hook chose it.
    static QAction* ExecMenu(QMenu& menu, const QPoint& globalPos);

    // An empty hook puts the real dialogs back.
    static void SetMessageHook(MessageHook hook);
    static void SetDialogHook(DialogHook hook);
    static void SetMenuHook(MenuHook hook);

    // Installs hooks for one scope and puts the previous ones back after it.
    // Scopes end innermost first: an outer one ended before an inner one
    // would leave the inner one to bring back the outer one's hooks, whose
    // owner is gone by then, so that stops the process at once.
    class ScopedHooks {
    public:
        explicit ScopedHooks(MessageHook messageHook, DialogHook dialogHook = DialogHook(),
                             MenuHook menuHook = MenuHook());
        ~ScopedHooks();
        ScopedHooks(const ScopedHooks&) = delete;
        ScopedHooks& operator=(const ScopedHooks&) = delete;

    private:
        MessageHook m_previousMessageHook;
        DialogHook m_previousDialogHook;
        MenuHook m_previousMenuHook;
        int m_depth;
    };

private:
    static MessageHook CurrentMessageHook();
    static DialogHook CurrentDialogHook();
    static MenuHook CurrentMenuHook();
};

KELO_WIDGET_NS_END

#endif
