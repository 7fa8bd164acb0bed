#ifndef KELO_UI_PUBLIC_DIALOG_CWARNINGDLG_H
#define KELO_UI_PUBLIC_DIALOG_CWARNINGDLG_H

#include "Public/Dialog/CBaseDialog.h"

#include <memory>

KELO_WIDGET_NS_BEGIN

namespace KeloUiForMac {
class Ui_CWarnDlgClass;
}

// The program's message and question boxes: an icon and a one-line message
// on the dialog frame, sized to the message each time it is shown.
class CWarningDlg : public CBaseDialog {
    Q_OBJECT

public:
    explicit CWarningDlg(QWidget* parent);
    ~CWarningDlg() override;

    void SetText(const QString& text);

    // A message with only the close button; 0 when closed with it, 1 for
    // Return (which clicks the hidden Confirm).
    static int ShowMessageInfo(const QString& title, const QString& text, QWidget* parent);
    // A question with Confirm and Cancel: 1 for Confirm or Return, 0 for
    // Cancel or the close button.
    static int CheckMessageInfo(const QString& title, const QString& text, QWidget* parent);

protected:
    void showEvent(QShowEvent* event) override;

private:
    static int Run(const QString& title, const QString& text, QWidget* parent, bool question);

    std::unique_ptr<KeloUiForMac::Ui_CWarnDlgClass> m_ui;
};

KELO_WIDGET_NS_END

#endif
