#ifndef YK_CONFIG_PAGES_MATRIX_CBASICINFOCFG_H
#define YK_CONFIG_PAGES_MATRIX_CBASICINFOCFG_H

#include <memory>

#include <QString>

#include "matrix/CMatrixPanelPage.h"
#include "matrix/CMatrixReadState.h"
#include "XRNetSDK.h"

class QHideEvent;

namespace YKConfig {

class Ui_BasicInfo;

// The matrix's basic information page of the control panel, read-only:
// device type, serial port counts, serial number and the four versions.
// It reads the matrix through the matrix model when it is built; a visit
// only redraws, unless the page could not read the matrix: then it reads
// again when the operator comes back to it.
class CBasicInfoCfg : public CMatrixPanelPage {
    Q_OBJECT

public:
    explicit CBasicInfoCfg(QWidget* parent);
    ~CBasicInfoCfg() override;

    // Reads the ability and the device parameters again and shows them.
    void InitUI();
    // The panel's call on every visit.
    void ShowBasicInfo();
    static bool VersionIsZero(QString text);

    // How often the panel visited the page.
    int Visits() const { return m_iVisits; }

public slots:
    // The page writes nothing; its button stays hidden.
    void clickedApplyMatrixInfoBtn();

protected:
    // The operator left the page: a page that read nothing reads again on
    // its next visit (and the visits that come with building it do not).
    void hideEvent(QHideEvent* event) override;

private:
    void ReadMatrix();
    void Show();

    std::unique_ptr<Ui_BasicInfo> m_ui;
    std::unique_ptr<NET_DVR_VIDEOPLATFORM_ABILITY_V40> m_pAbility;
    NET_DVR_DEVICECFG_V40 m_struDevice{};
    CMatrixReadState m_read;
    int m_iVisits = 0;
};

}  // namespace YKConfig

#endif
