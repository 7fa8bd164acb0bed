#ifndef YK_CONFIG_PAGES_CDECODERCONFIG_H
#define YK_CONFIG_PAGES_CDECODERCONFIG_H

#include "Window/CMainWindow.h"
#include "XRNetSDK.h"

class QStackedWidget;

namespace YKConfig {

class CConfigTreeView;

// The configuration window of decoders (window kind 5), also of a decoder
// in a matrix slot.
class CDecoderConfig : public CMainWindow {
    Q_OBJECT

public:
    explicit CDecoderConfig(QWidget* parent);

    void SetUserID(int loginId);
    void SetUserName(const char* userName);
    void SetMatrixInfo(int matrixLoginId, int slot);
    // Back to the state of a new window before it is prepared for another
    // device.
    void ReInit();
    // False when the device parameters of the login cannot be read.
    bool ShowDeviceInfo();

    int GetUserID() const { return m_lUserID; }
    int GetMatrixUserID() const { return m_lMatrixUserID; }
    int GetSlotNum() const { return m_iSlotNum; }
    int GetDeviceType() const { return m_iDeviceType; }

private:
    CConfigTreeView* m_pTreeView = nullptr;
    QStackedWidget* m_pPageArea = nullptr;
    int m_lUserID = -1;
    int m_lMatrixUserID = -1;
    int m_iSlotNum = -1;
    int m_iDeviceType = -1;
    NET_DVR_DEVICECFG_V40 m_struDeviceCfg{};
};

}  // namespace YKConfig

#endif
