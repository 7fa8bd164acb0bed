#ifndef KELO_UI_PUBLIC_DIALOG_CINPUTINFODLG_H
#define KELO_UI_PUBLIC_DIALOG_CINPUTINFODLG_H

#include "Public/Dialog/CBaseDialog.h"

#include <QPoint>

class QLineEdit;

#include <memory>

KELO_WIDGET_NS_BEGIN

namespace KeloUiForMac {
class Ui_CInputInfoClass;
}

// Asks for one name. Confirm (or Return) reports a non-blank name and
// leaves closing to the receiver; a blank one keeps the dialog open with a
// hint.
class CInputInfoDlg : public CBaseDialog {
    Q_OBJECT

public:
    explicit CInputInfoDlg(QWidget* parent);
    ~CInputInfoDlg() override;

    virtual void SetName(QString name);
    // The edit's text, trimmed.
    QString GetName() const;

signals:
    // The name and the edit's top-left corner on the screen.
    void ClickedOKSig(QString name, QPoint editPosition);

public slots:
    void ClickedOKBtn();

protected:
    // For dialogs that check the name their own way.
    QLineEdit* NameEdit() const;

private:
    std::unique_ptr<KeloUiForMac::Ui_CInputInfoClass> m_ui;
};

KELO_WIDGET_NS_END

#endif
