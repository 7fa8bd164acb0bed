#ifndef YK_CONFIG_PAGES_MATRIX_CGENERALINFOCFG_H
#define YK_CONFIG_PAGES_MATRIX_CGENERALINFOCFG_H

#include <memory>

#include "CRecordPage.h"
#include "XRNetSDK.h"

namespace YKConfig {

class Ui_GeneralInfo;

// The matrix's general information page of the control panel: its name,
// which the operator may change, and its number, which is only shown. One
// record, the main board's device parameters, read once per visit and saved
// by the page kit: a page that could not read them writes nothing, and an
// Apply the matrix refused leaves the matrix's copy as it was, so the next
// Apply sends the name again.
class CGeneralInfoCfg : public CRecordPage {
    Q_OBJECT

public:
    explicit CGeneralInfoCfg(QWidget* parent);
    ~CGeneralInfoCfg() override;

    // Validators and the number's tip, then the device parameters read
    // afresh from the matrix and shown.
    void InitUI();
    bool ShowWnd() override;
    // The panel's visit.
    void ShowGeneralInfo() { ShowWnd(); }

    int Visits() const { return m_iVisits; }

public slots:
    void clickedApplyMatrixInfoBtn() { Save(); }

protected:
    void ShowForm() override;
    SPageRefusal FormFromWidgets() override;
    QString ReadFailureName() const override;
    QPushButton* ApplyButton() override;
    // The matrix's own words for a refused write.
    void TellSaveFailed(int configId) override;

private:
    std::unique_ptr<Ui_GeneralInfo> m_ui;
    CRecordSlot<MatrixBoardConfig>& m_device;
    int m_iVisits = 0;
};

}  // namespace YKConfig

#endif
