#ifndef YK_CONFIG_PAGES_IMAGE_CTRANSACTIONSET_H
#define YK_CONFIG_PAGES_IMAGE_CTRANSACTIONSET_H

#include <memory>

#include <QString>

#include "CBaseDlgWithBusiness.h"
#include "XRNetSDK.h"

class QButtonGroup;
class QKeyEvent;

namespace YKConfig {

class CPreviewWndMgr;
class Ui_CTransactionSetClass;

// Where each item of an ATM transaction sits in the packets and where its
// text goes on the picture, set with a rectangle on the live preview of the
// first trigger channel. The caller hands it the hub, fills the four
// packages and a copy of the trigger part, calls SetInitInfo() and takes the
// four packages back when exec() returns 1 (the trigger copy is only read).
class CTransactionSet : public CBaseDlgWithBusiness {
    Q_OBJECT

public:
    explicit CTransactionSet(QWidget* parent);
    // Stops the preview; its draw mode and rectangle stay.
    ~CTransactionSet() override;

    void SetInitInfo();
    void SetWindowInfoByMainType(int type);
    void SetPackageOtherInfo(NET_DVR_ATM_PACKAGE_OTHERS* package);
    void GetPackageOtherInfo(NET_DVR_ATM_PACKAGE_OTHERS* package);
    void GetWindowInfoByType();
    bool CheckWindowInfo();
    void DisableAll();
    static int CheckHex(QString text);

    NET_DVR_ATM_PACKAGE_OTHERS m_struCardNo{};
    NET_DVR_ATM_PACKAGE_ACTION m_struTradeAction[NET_DVR_ATM_TRADE_ACTIONS]{};
    NET_DVR_ATM_PACKAGE_OTHERS m_struAmount{};
    NET_DVR_ATM_PACKAGE_OTHERS m_struSerialNo{};
    NET_DVR_ATM_TRIGGER_CHAN m_struTriggerChan{};

public slots:
    void OnSlotSettings();
    void OnMainTypeChanged(int iIndex);
    void OnSubTypeChanged(int iIndex);
    void OnClickLocation(int iID);
    void OnClickLength(int iID);
    void OnClickDrawBtn();
    void OnClickDelBtn();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    // The trade action entry `code` in the form.
    void ShowAction(int code);
    void SetLengthControlsEnabled(bool enabled);
    void SetActionControlsEnabled(bool enabled);
    int PreviewHandle() const;

    QButtonGroup* m_pLocationGroup = nullptr;
    QButtonGroup* m_pLengthGroup = nullptr;
    std::unique_ptr<Ui_CTransactionSetClass> m_ui;
    int m_iSubType = 0;
    int m_iMainType = 0;
    CPreviewWndMgr* m_pPreviewWndMgr = nullptr;
};

}  // namespace YKConfig

#endif
