#ifndef YK_CONFIG_PAGES_IMAGE_CPACKETSET_H
#define YK_CONFIG_PAGES_IMAGE_CPACKETSET_H

#include <memory>

#include <QString>

#include "Public/Dialog/CBaseDialog.h"
#include "XRNetSDK.h"

class QKeyEvent;
class QLineEdit;

namespace YKConfig {

class Ui_CPacketSetClass;

// The packet analysis of an ATM frame format: packet identifiers and the
// data packet filter. The caller fills both parts after construction, calls
// SetPacketInfo() and takes them back when exec() returns 1.
class CPacketSet : public CBaseDialog {
    Q_OBJECT

public:
    explicit CPacketSet(QWidget* parent);
    ~CPacketSet() override;

    void SetPacketInfo();
    static int CheckHex(QString text);

    NET_DVR_ATM_PACKET_IDENTIFY m_struPacketIdentify{};
    NET_DVR_ATM_PACKET_FILTER m_struPacketFilter{};

public slots:
    void OnEnableFilter(int iState);
    void OnSlotSettings();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void Refuse(QLineEdit* field, const QString& message);

    std::unique_ptr<Ui_CPacketSetClass> m_ui;
};

}  // namespace YKConfig

#endif
