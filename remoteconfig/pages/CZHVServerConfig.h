#ifndef YK_CONFIG_PAGES_CZHVSERVERCONFIG_H
#define YK_CONFIG_PAGES_CZHVSERVERCONFIG_H

#include <map>
#include <memory>

#include <QString>

#include "CDeviceCfgBusiness.h"
#include "CStreamCfgBusiness.h"
#include "DeviceConfig/HostedPageTable.h"
#include "Window/CMainWindow.h"
#include "XRNetSDK.h"

class QLineEdit;
class QWidget;

namespace YKConfig {

class Ui_ZHVServerWndConfig;

// The configuration window of ZHV servers (window kind 8): the device's
// information, its first user's password, its port and the picture of
// channel 1, four pages of its own form that read and write the server
// directly. Each page keeps a working copy and a device copy of its record
// and sends only what differs; each is read on its first visit of a showing.
class CZHVServerConfig : public CMainWindow {
    Q_OBJECT

public:
    explicit CZHVServerConfig(QWidget* parent);
    ~CZHVServerConfig() override;

    void SetUserID(int loginId) { m_iUserID = loginId; }
    int GetUserID() const { return m_iUserID; }

    Ui_ZHVServerWndConfig* Form() const { return m_ui.get(); }
    const NET_DVR_DEVICECFG_V40& DeviceParameters() const { return m_struDeviceCfg; }
    const NET_DVR_COMPRESSIONCFG_V30& CompressionParameters() const { return m_struCompressionCfg; }
    const NET_DVR_USER_V30& UserParameters() const { return m_struUserCfg; }
    const NET_DVR_NETCFG_V30& NetParameters() const { return m_struNetCfg; }

public slots:
    // Back to a new window's state for the next showing: nothing of the
    // last server stays, every page reads again on its first visit.
    void ReInit();
    // Reads the device parameters and the encoding options and fills the
    // information page and the video-quality lists; false when either read
    // fails.
    bool ShowDeviceInfo();
    void ClickDeviceConfigSlot(int iID, int iParentID);
    // The page of the id under its header, read on its first visit of a
    // showing; false for a page the window does not host.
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
    bool GetDeviceConfig_VedioQuality();
    void ShowDeviceInfo_VedioQuality();
    bool CheckVedioQualityValid();
    void SetDeviceInfo_VedioQuality();
    void SaveDeviceInfo_VedioQuality();
    void on_m_pPushButtonApplyVedioQuality_clicked();

    bool ChangePageToSystem_User();
    bool GetDeviceConfig_User();
    void ShowDeviceInfo_User();
    bool CheckUserValid();
    void SetDeviceInfo_User();
    void SaveDeviceInfo_User();
    void on_m_pPushButtonApplyUser_clicked();

    bool ChangePagetoNetwork_General();
    bool GetDeviceConfig_Network();
    void ShowDeviceInfo_Network();
    bool CheckNetworkValid();
    void SetDeviceInfo_Network();
    void SaveDeviceInfo_Network();
    void on_m_pPushButtonApplyNetWork_clicked();

    void MaxBitRateComboChanged(int iIndex);
    void ResolutionComboChanged(int iIndex);

private:
    enum EPage { kPageStatus = 0, kPageVedioQuality = 1, kPageUser = 2, kPageNetwork = 3 };

    bool ShowPageAt(int group, int item);
    // What a visit of each page reads and shows.
    void VisitVedioQuality();
    void VisitUser();
    void VisitNetwork();
    void SetHeader(const QString& title);
    // Focus on the field and the text at its top-left corner.
    void ShowFieldTip(QLineEdit* field, const QString& text);
    // A read that failed: its error once, and the page's Apply off until
    // the next showing reads it, so that a zero record never reaches the
    // server with the page's few fields over it.
    void ShowReadFailure(QWidget* applyButton, const QString& name);

    CStreamCfgBusiness m_streamBusiness;
    CDeviceCfgBusiness m_deviceBusiness;
    NET_DVR_DEVICECFG_V40 m_struDeviceCfg{};
    NET_DVR_NETCFG_V30 m_struNetCfg{};
    NET_DVR_USER_V30 m_struUserCfg{};
    NET_DVR_COMPRESSIONCFG_V30 m_struCompressionCfg{};
    NET_DVR_NETCFG_V30 m_struNetCfgDevice{};
    NET_DVR_USER_V30 m_struUserCfgDevice{};
    NET_DVR_COMPRESSIONCFG_V30 m_struCompressionCfgDevice{};
    int m_iNetSaveResult = 0;
    int m_iUserSaveResult = 0;
    int m_iVedioQualitySaveResult = 0;
    bool m_bNetNeedLoad = true;
    bool m_bUserNeedLoad = true;
    bool m_bVedioQualityNeedLoad = true;
    bool m_bNetReadFailed = false;
    bool m_bUserReadFailed = false;
    bool m_bVedioQualityReadFailed = false;
    std::unique_ptr<Ui_ZHVServerWndConfig> m_ui;
    int m_iUserID = -1;
    std::map<int, QString> m_mapFrameRate;
    std::map<int, QString> m_mapMaxBitRate;
};

}  // namespace YKConfig

#endif
