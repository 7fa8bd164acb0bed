#ifndef YK_CONFIG_FRAME_CZHVSERVERCONFIG_H
#define YK_CONFIG_FRAME_CZHVSERVERCONFIG_H

#include <map>
#include <memory>

#include "CDeviceCfgBusiness.h"
#include "CStreamCfgBusiness.h"
#include "DeviceConfig/HostedPageTable.h"
#include "Window/CMainWindow.h"
#include "XRNetSDK.h"

class QWidget;

namespace YKConfig {

class CBaseDlgWithBusiness;
class CRecordPage;
class CZHVInformation;
class CZHVPage;
class CZHVVideoQuality;
class Ui_ZHVServerWndConfig;

// The configuration window of ZHV servers (window kind 8): the device's
// information, its first user's password, its port and the picture of
// channel 1, four pages made from the page table as the window is built
// and made again for every showing, so nothing of the last server stays.
// The window reads the device parameters and encoding options it needs to
// open; its hub gets the login once the server answered them, and the
// pages read and write the server through it, each on its first visit.
class CZHVServerConfig : public CMainWindow {
    Q_OBJECT

public:
    explicit CZHVServerConfig(QWidget* parent);
    ~CZHVServerConfig() override;

    void SetUserID(int loginId) { m_iUserID = loginId; }
    int GetUserID() const { return m_iUserID; }

    Ui_ZHVServerWndConfig* Form() const { return m_ui.get(); }
    const NET_DVR_DEVICECFG_V40& DeviceParameters() const { return m_struDeviceCfg; }
    // The page of the id as the window made it; null for one it lacks.
    CBaseDlgWithBusiness* HostedPage(EHostedPage id) const;

public slots:
    // Back to a new window's state for the next showing.
    void ReInit();
    // Reads the device parameters and the encoding options and fills the
    // information page and the video-quality lists; false when either read
    // fails.
    bool ShowDeviceInfo();
    void ClickDeviceConfigSlot(int iID, int iParentID);
    // The page of the id under its header; false for a page the window
    // does not host.
    bool ShowPage(EHostedPage id);
    bool ChangePageToSystem(int iIndex);
    bool ChangePageToNetwork(int iIndex);
    bool ChangePageToImage(int iIndex);
    bool ChangePageToSystem_Information();
    void ShowDeviceInfo_Status();
    void InitialControls();
    void InitialMembers();
    // 0 shows nothing; anything else "Saving failed.".
    void ShowSaveInformation(int iState);
    void OnClose();

    bool ChangePageToImage_VedioQuality();
    bool ChangePageToSystem_User();
    bool ChangePagetoNetwork_General();
    // The pages' steps under the window's names: a read (the page's visit),
    // its copy shown, its form checked, taken into the copy, and saved.
    bool GetDeviceConfig_VedioQuality();
    bool GetDeviceConfig_Network() { return true; }
    void ShowDeviceInfo_VedioQuality();
    bool CheckVedioQualityValid();
    bool CheckUserValid();
    bool CheckNetworkValid();
    void SetDeviceInfo_VedioQuality();
    void SaveDeviceInfo_VedioQuality();
    // Each page's Apply.
    void on_m_pPushButtonApplyVedioQuality_clicked();
    void on_m_pPushButtonApplyUser_clicked();
    void on_m_pPushButtonApplyNetWork_clicked();
    void MaxBitRateComboChanged(int iIndex);
    void ResolutionComboChanged(int iIndex);

private:
    bool ShowPageAt(int group, int item);
    void SetHeader(const QString& title);
    // The four pages, new, in the stack's order.
    void MakePages();
    void SavePage(EHostedPage id);
    CZHVInformation* Information() const;
    CZHVVideoQuality* VideoQuality() const;
    CZHVPage* Page(EHostedPage id) const;

    CStreamCfgBusiness m_streamBusiness;
    CDeviceCfgBusiness m_deviceBusiness;
    NET_DVR_DEVICECFG_V40 m_struDeviceCfg{};
    std::unique_ptr<Ui_ZHVServerWndConfig> m_ui;
    int m_iUserID = -1;
    // Owned by the stack.
    std::map<EHostedPage, CBaseDlgWithBusiness*> m_pages;
};

}  // namespace YKConfig

#endif
