#ifndef KELO_UI_PUBLIC_DIALOG_CLOGBACKUP_H
#define KELO_UI_PUBLIC_DIALOG_CLOGBACKUP_H

#include "Public/Dialog/CBaseDialog.h"

KELO_WIDGET_NS_BEGIN

class CPathComboBox;

// Asks where to back the log up: an XML file name to save to. An empty path
// keeps the dialog open with a hint.
class CLogBackup : public CBaseDialog {
    Q_OBJECT

public:
    explicit CLogBackup(QWidget* parent);

    CPathComboBox* PathBox() const { return m_pBackcBox; }

signals:
    void SignalAccepted(QString path);

public slots:
    void OnAccepted();

private:
    CPathComboBox* m_pBackcBox;
};

KELO_WIDGET_NS_END

#endif
