#ifndef YK_CONFIG_PAGES_SYSTEM_CRS232CONFIG_H
#define YK_CONFIG_PAGES_SYSTEM_CRS232CONFIG_H

#include <array>
#include <memory>
#include <vector>

#include "CBaseDlgWithBusiness.h"
#include "CPageContext.h"
#include "system/RS232Rules.h"
#include "xrnetsdk/NetSdkDeviceSettings.h"

namespace YKConfig {

class CComboBox;
class Ui_DlgRS232Config;

// The RS-232 serial port page.
class CRS232Config : public CBaseDlgWithBusiness {
    Q_OBJECT

public:
    explicit CRS232Config(QWidget* parent);
    ~CRS232Config() override;
    // Kept for the page's reports.
    void SetPageContext(const CPageContext& context) override;

public slots:
    bool ShowWnd() override;
    void OnClickApplyRS232();
    void COMChange();
    void COMWorkModeChange();

private:
    CPageContext m_context;
    bool InitData();
    bool InitUIControl();
    void InitUIData();
    void ShowRS232Info(const NET_DVR_SINGLE_RS232& entry);
    // The shown codes into the port shown so far; a list without a current
    // row leaves its field.
    void StoreShown(NET_DVR_SINGLE_RS232& entry) const;
    void SetDeviceInfo_RS232();
    void SaveDeviceInfo_RS232();
    CComboBox* ListOf(RS232Rules::List list) const;
    void EnableLineSettings(unsigned workMode);

    std::unique_ptr<Ui_DlgRS232Config> m_ui;
    int m_nCurCom = 0;
    bool m_bSaveSucceed = false;
    bool m_bNeedReboot = false;
    NET_DVR_RS232CFG_V30 m_struRS232Cfg{};
    // The copy holds what the device answered in this showing; an unread
    // copy is never handed to the hub nor sent.
    bool m_bRead = false;
};

}  // namespace YKConfig

#endif
