#ifndef YK_CONFIG_PAGES_MATRIX_CNATCONFIG_H
#define YK_CONFIG_PAGES_MATRIX_CNATCONFIG_H

#include "Public/Dialog/CBaseDialog.h"

namespace YKConfig {

// The matrix's NAT page of the control panel; asks the panel to close after a reboot it
// requested.
// For now the page has its place in the panel and the call each visit makes;
// its form and records come with the page itself.
class CNATConfig : public CBaseDialog {
    Q_OBJECT

public:
    explicit CNATConfig(QWidget* parent);

    void ShowNATInfo();
    // How often the panel visited the page.
    int Visits() const { return m_iVisits; }

signals:
    void SignalReboot();

private:
    int m_iVisits = 0;
};

}  // namespace YKConfig

#endif
