#ifndef KELO_UI_CACTIVEDEVICEDIALOG_H
#define KELO_UI_CACTIVEDEVICEDIALOG_H

#include <memory>

#include "InfoMgr/DataProcess/CDeviceDataProcess.h"
#include "Public/Dialog/CBaseDialog.h"

class Ui_CActiveDeviceDialog;

// Asks for the first password of the user "admin" of devices to activate,
// with its strength. On Confirm it writes the password into the caller's
// record (nothing else of it) and closes Accepted.
class CActiveDeviceDialog : public CBaseDialog {
    Q_OBJECT

public:
    CActiveDeviceDialog(QWidget* parent, Kelo7310::tagDeviceData* data);
    ~CActiveDeviceDialog() override;

    void ShowLevelInfo(int level);

public slots:
    void OnActive();
    void OnTextChanged(const QString& strText);

private:
    std::unique_ptr<Ui_CActiveDeviceDialog> m_ui;
    Kelo7310::tagDeviceData* m_data;
};

#endif
