#ifndef YK_CONFIG_PAGES_MATRIX_CUSERINFOCFG_H
#define YK_CONFIG_PAGES_MATRIX_CUSERINFOCFG_H

#include <memory>

#include "matrix/CMatrixPanelPage.h"
#include "matrix/CMatrixReadState.h"
#include "XRNetSDK.h"

class QHideEvent;

namespace YKConfig {

class Ui_UserInfo;

// The matrix's user page of the control panel: the first account's name and
// a new password for it. A password the matrix took reboots it, so the page
// then asks the panel to close. The page's copy of the user table holds what
// the matrix holds; a table that could not be read is never written (it
// carries every account), and is read again when the operator comes back to
// the page.
class CUserInfoCfg : public CMatrixPanelPage {
    Q_OBJECT

public:
    explicit CUserInfoCfg(QWidget* parent);
    ~CUserInfoCfg() override;

    // Reads the user table again and shows it.
    void InitUI();
    // The panel's call on every visit.
    void ShowUserInfo();

    int Visits() const { return m_iVisits; }

signals:
    void SignalRebootMatrix();

public slots:
    void clickedApplyUserInfoBtn();

protected:
    // The operator left the page: a page that read nothing reads again on
    // its next visit (and the visits that come with building it do not).
    void hideEvent(QHideEvent* event) override;

private:
    void ReadMatrix();
    void Show();

    std::unique_ptr<Ui_UserInfo> m_ui;
    std::unique_ptr<NET_DVR_USER_V30> m_pUsers;
    CMatrixReadState m_read;
    int m_iVisits = 0;
};

}  // namespace YKConfig

#endif
