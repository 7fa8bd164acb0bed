#ifndef YK_CONFIG_PAGES_MATRIX_CUSERINFOCFG_H
#define YK_CONFIG_PAGES_MATRIX_CUSERINFOCFG_H

#include <memory>

#include "CRecordPage.h"
#include "XRNetSDK.h"

namespace YKConfig {

class Ui_UserInfo;

// The matrix's user page of the control panel: the first account's name and
// a new password for it. One record, the main board's user table, read on
// each visit and saved by the page kit: a table that could not be read is
// never written (it carries every account), and a password the matrix
// refused is sent again by the next Apply. A password the matrix took
// reboots it, so the page then asks the panel to close.
class CUserInfoCfg : public CRecordPage {
    Q_OBJECT

public:
    explicit CUserInfoCfg(QWidget* parent);
    ~CUserInfoCfg() override;

    // The user table read afresh from the matrix, and shown.
    void InitUI();
    bool ShowWnd() override;
    // The panel's visit.
    void ShowUserInfo() { ShowWnd(); }

    int Visits() const { return m_iVisits; }

signals:
    void SignalRebootMatrix();

public slots:
    void clickedApplyUserInfoBtn() { Save(); }

protected:
    void ShowForm() override;
    SPageRefusal FormFromWidgets() override;
    QString ReadFailureName() const override;
    QPushButton* ApplyButton() override;
    // The matrix's own words for a refused write.
    void TellSaveFailed(int configId) override;
    // A password the matrix took: the panel is asked to close.
    bool AfterSend(bool changed) override;

private:
    std::unique_ptr<Ui_UserInfo> m_ui;
    CRecordSlot<MatrixUserConfig>& m_users;
    int m_iVisits = 0;
};

}  // namespace YKConfig

#endif
