#ifndef YK_CONFIG_PAGES_STORAGE_CHDDDRAWFRAME_H
#define YK_CONFIG_PAGES_STORAGE_CHDDDRAWFRAME_H

#include <memory>

#include "CContextPage.h"
#include "XRNetSDK.h"
#include "storage/CHDDDrawFrameRules.h"

class QKeyEvent;

namespace YKConfig {

class Ui_CHDDDrawFrame;

// The draw-frame sub-page of the disk page: the disk shares of ordinary
// recording, draw-frame recording and pictures, kept at 100 together.
// Apply sends the shares and, when the device stores another way,
// switches it to draw frames with a reboot question.
class CHDDDrawFrame : public CContextPage {
    Q_OBJECT

public:
    explicit CHDDDrawFrame(QWidget* parent);
    ~CHDDDrawFrame() override;

    bool ShowWnd() override { return ShowWnd(0) != 0; }
    // 1 when the shares were read and shown, 0 after a read failure.
    int ShowWnd(int refresh);

    void DisconnectAllWidget();
    void ConnectAllWidget();

public slots:
    void OnShowOrdinaryValueChange(int iValue);
    void OnShowDrawFrameValueChange(int iValue);
    void OnShowPictureValueChange(int iValue);
    void OnSlotSettings();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    CHDDDrawFrameRules::SShares Shown() const;
    void EditShare(CHDDDrawFrameRules::EBox box, int value);

    std::unique_ptr<Ui_CHDDDrawFrame> m_ui;
    NET_DVR_DRAWFRAME_DISK_QUOTA_CFG m_struDrawFrame;
};

}  // namespace YKConfig

#endif
