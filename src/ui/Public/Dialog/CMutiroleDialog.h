#ifndef KELO_UI_PUBLIC_DIALOG_CMUTIROLEDIALOG_H
#define KELO_UI_PUBLIC_DIALOG_CMUTIROLEDIALOG_H

#include "Public/GuiVariant.h"

#include <QFrame>

KELO_WIDGET_NS_BEGIN

class CBaseDialog;

// A panel that a page embeds, or shows on demand inside a dialog frame it
// creates on first use and keeps. While a dialog hosts it, Return, Enter and
// Select accept that dialog and Escape is swallowed.
class CMutiroleDialog : public QFrame {
    Q_OBJECT

public:
    explicit CMutiroleDialog(QWidget* parent);
    ~CMutiroleDialog() override;

    // Hosts the panel and runs the dialog modally: 1 for Confirm or Return,
    // 0 for Cancel or the close button.
    int ExecDialog(QWidget* parent, QString title);
    // The same, result dropped; nothing without a parent. The library's
    // build shows the dialog without blocking.
    void ShowDialog(QWidget* parent, QString& title);
    // Hosts the panel in a dialog of the given size with the close button
    // and no bottom bar, shown without blocking; nothing without a parent.
    void ShowWnd(QWidget* parent, QString& title, int width, int height);
    // The library's: hosts the panel without re-parenting the dialog and
    // runs it modally.
    int ShowMutiroleDialog(QString title);
    void MoveWnd(int x, int y);
    int GetWidth() const;
    int GetHeight() const;
    // The hosting dialog, null before the first show.
    CBaseDialog* HostDialog() const { return m_dialog; }

public slots:
    // Closes the hosting dialog; a subclass that must decide first (ask to
    // save, say) overrides it, and the close button reaches the override.
    virtual void DialogCloseSlot();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    // For a subclass that shapes its hosting dialog itself (no bottom bar, a
    // fixed size) before the first show: the later shows reuse it. The
    // panel owns it until a show re-parents it to a window.
    void TakeHostDialog(CBaseDialog* dialog);

private:
    // Creates the dialog on first use and puts the panel into it, resized
    // to `size`; re-parented to `parent` unless that is null.
    void Host(QWidget* parent, const QString& title, const QSize& size);

    CBaseDialog* m_dialog = nullptr;
    // Until the dialog is re-parented to a window, the panel owns it.
    bool m_ownsDialog = false;
    QWidget* m_parent;
};

KELO_WIDGET_NS_END

#endif
