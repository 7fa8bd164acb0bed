#ifndef YK_CONFIG_PAGES_MATRIX_CBASICINFOCFG_H
#define YK_CONFIG_PAGES_MATRIX_CBASICINFOCFG_H

#include <memory>

#include <QString>

#include "CRecordPage.h"
#include "XRNetSDK.h"

namespace YKConfig {

class Ui_BasicInfo;

// The matrix's basic information page of the control panel, read-only:
// device type, serial port counts, serial number and the four versions.
// One record, the main board's device parameters, read on each visit
// through the page kit (the hub's copy answers after the first read) and
// never written; the serial port counts come from the platform ability the
// matrix session of the page's context keeps. A visit whose read failed
// tells it once and shows what the page held before: zeros until a read
// succeeds.
class CBasicInfoCfg : public CRecordPage {
    Q_OBJECT

public:
    explicit CBasicInfoCfg(QWidget* parent);
    ~CBasicInfoCfg() override;

    // The ability and the device parameters read afresh from the matrix,
    // and shown.
    void InitUI();
    bool ShowWnd() override;
    // The panel's visit.
    void ShowBasicInfo() { ShowWnd(); }
    static bool VersionIsZero(QString text);

    // How often the panel visited the page.
    int Visits() const { return m_iVisits; }

public slots:
    // The page writes nothing; its button stays hidden.
    void clickedApplyMatrixInfoBtn();

protected:
    void ShowForm() override;
    SPageRefusal FormFromWidgets() override { return {}; }
    // Nothing is ever sent.
    SPageSent SendSlots() override { return {}; }
    QString ReadFailureName() const override;
    // No Apply: the form's button stays hidden and saves nothing.
    QPushButton* ApplyButton() override { return nullptr; }

private:
    // The platform ability through the matrix session, kept only when read;
    // false when the read failed (the error is the library's then).
    bool ReadAbility();

    std::unique_ptr<Ui_BasicInfo> m_ui;
    std::unique_ptr<NET_DVR_VIDEOPLATFORM_ABILITY_V40> m_pAbility;
    CRecordSlot<MatrixBoardConfig>& m_device;
    int m_iVisits = 0;
};

}  // namespace YKConfig

#endif
