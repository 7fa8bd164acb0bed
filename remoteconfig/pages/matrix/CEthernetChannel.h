#ifndef YK_CONFIG_PAGES_MATRIX_CETHERNETCHANNEL_H
#define YK_CONFIG_PAGES_MATRIX_CETHERNETCHANNEL_H

#include <memory>

#include <QModelIndex>

#include "CRecordPage.h"
#include "XRNetSDK.h"

namespace YKConfig {

class Ui_EthernetChannel;

// The matrix main board's network ports grouped into aggregated links: the
// operator picks a link and ticks its ports. The record comes from the
// panel's hub, read once per visit and saved by the page kit; the counts
// from its network-application capability.
class CEthernetChannel : public CRecordPage {
    Q_OBJECT

public:
    explicit CEthernetChannel(QWidget* parent);
    ~CEthernetChannel() override;

    // The record and the counts from what the slot read, controls
    // untouched.
    void InitData();
    void InitUIControl();
    void InitUIData();

    const NET_DVR_ETHERNET_CHANNEL_INFO& Record() const { return m_struInfo; }
    int LinkCount() const { return m_iLinkNum; }
    int PortCount() const { return m_iPortNum; }

public slots:
    void OnSlotApply() { Save(); }
    void OnCboLinkChanged(int iIndex);
    void OnRowCheckStateChange(const QModelIndex& index);

protected:
    void ShowForm() override;
    SPageRefusal FormFromWidgets() override;
    QString ReadFailureName() const override;
    QPushButton* ApplyButton() override;
    // The panel offers the page only to a matrix whose capability lists the
    // channels: a refusal of the record is a failed read to be told.
    bool ReportsLackingAsFailure() const override { return true; }

private:
    void ConnectControls();
    void DisconnectControls();

    std::unique_ptr<Ui_EthernetChannel> m_ui;
    NET_DVR_ETHERNET_CHANNEL_INFO m_struInfo{};
    int m_iLinkNum = 0;
    int m_iPortNum = 0;
    CRecordSlot<CEthernetChannelConfig>& m_record;
};

}  // namespace YKConfig

#endif
