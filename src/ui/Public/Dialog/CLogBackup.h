#ifndef KELO_UI_PUBLIC_DIALOG_CLOGBACKUP_H
#define KELO_UI_PUBLIC_DIALOG_CLOGBACKUP_H

#include "Public/Dialog/CBaseDialog.h"

#include <memory>

KELO_WIDGET_NS_BEGIN

class CPathComboBox;

namespace KeloUiForMac {
class Ui_UiLogBackup;
}

// Asks where to back the log up: an XML file name to save to. An empty path
// keeps the dialog open with a hint.
class CLogBackup : public CBaseDialog {
    Q_OBJECT

public:
    explicit CLogBackup(QWidget* parent);
    ~CLogBackup() override;

    CPathComboBox* PathBox() const;

signals:
    void SignalAccepted(QString path);

public slots:
    void OnAccepted();

private:
    std::unique_ptr<KeloUiForMac::Ui_UiLogBackup> m_ui;
};

KELO_WIDGET_NS_END

#endif
