#ifndef YK_CONFIG_PAGES_MATRIX_CMAINTENANCE_H
#define YK_CONFIG_PAGES_MATRIX_CMAINTENANCE_H

#include <memory>
#include <vector>

#include "CContextPage.h"

class QPushButton;

// The form, generated in the form's own translation context.
class Ui_Maintenance;

namespace YKConfig {

class CWidgetTimer;

// The matrix's own maintenance page: reboot, factory reset, the
// configuration file's import and export, and the firmware upgrade with its
// progress. Reboot, export and upgrade go to the matrix model; reset and
// import need the hub a host lends with SetDevConfigUnify before the page
// is used. No window places it; a host that does connects
// SignalRebootMatrix() to its own reboot handling.
//
// GUI thread. The device calls block it; the upgrade runs on the matrix
// and is polled once a second by a widget timer, with every button of the
// page disabled meanwhile.
class CMaintenance : public CContextPage {
    Q_OBJECT

public:
    explicit CMaintenance(QWidget* parent);
    ~CMaintenance() override;

    bool ShowWnd() override;
    void SetDevConfigUnify(CDevConfigUnify* hub) override;

    // True while an upgrade this page started is polled.
    bool UpgradeRunning() const;

signals:
    void SignalRebootMatrix();

public slots:
    void RebootDevice();
    void ResetDevice();
    void ImportRemoteCfgFile();
    void ExportRemoteCfgFile();
    void UpgradeDevice();
    void UpdateOnTimer();

private:
    std::vector<QPushButton*> Buttons() const;
    void SetButtonsEnabled(bool enabled);
    void ShowLastError(const QString& prefix);
    bool Ask(const QString& title, const QString& text);
    // Reboots the matrix after a confirmed question; `failed` is the
    // operation's own failure text. True when the matrix took the command.
    bool RebootAndTell(const QString& failed);

    std::unique_ptr<::Ui_Maintenance> m_ui;
    // Made on the first upgrade that started and kept for the later ones.
    CWidgetTimer* m_pUpgradeTimer = nullptr;
};

}  // namespace YKConfig

#endif
