#ifndef YK_CONFIG_PAGES_MATRIX_CGENERALINFOCFG_H
#define YK_CONFIG_PAGES_MATRIX_CGENERALINFOCFG_H

#include <memory>

#include "matrix/CMatrixPanelPage.h"
#include "matrix/CMatrixReadState.h"
#include "XRNetSDK.h"

class QHideEvent;

namespace YKConfig {

class Ui_GeneralInfo;

// The matrix's general information page of the control panel: its name,
// which the operator may change, and its number, which is only shown. The
// page keeps a copy of the device parameters that holds what the matrix
// holds: it is read when the page is built, and an Apply the matrix refused
// leaves it as it was. A page that could not read the matrix writes
// nothing and reads again when the operator comes back to the page.
class CGeneralInfoCfg : public CMatrixPanelPage {
    Q_OBJECT

public:
    explicit CGeneralInfoCfg(QWidget* parent);
    ~CGeneralInfoCfg() override;

    // Validators and the number's tip, then the device parameters read
    // again and shown.
    void InitUI();
    // The panel's call on every visit.
    void ShowGeneralInfo();

    int Visits() const { return m_iVisits; }

public slots:
    void clickedApplyMatrixInfoBtn();

protected:
    // The operator left the page: a page that read nothing reads again on
    // its next visit (and the visits that come with building it do not).
    void hideEvent(QHideEvent* event) override;

private:
    void ReadMatrix();
    void Show();

    std::unique_ptr<Ui_GeneralInfo> m_ui;
    NET_DVR_DEVICECFG_V40 m_struDevice{};
    CMatrixReadState m_read;
    int m_iVisits = 0;
};

}  // namespace YKConfig

#endif
