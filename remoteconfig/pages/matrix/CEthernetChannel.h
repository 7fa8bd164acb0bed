#ifndef YK_CONFIG_PAGES_MATRIX_CETHERNETCHANNEL_H
#define YK_CONFIG_PAGES_MATRIX_CETHERNETCHANNEL_H

#include <memory>

#include <QModelIndex>

#include "CBaseDlgWithBusiness.h"
#include "CPageContext.h"
#include "RecordSlot.h"
#include "XRNetSDK.h"

namespace YKConfig {

class Ui_EthernetChannel;

// The matrix main board's network ports grouped into aggregated links: the
// operator picks a link and ticks its ports. The record comes from the
// panel's hub; the counts from its network-application capability.
class CEthernetChannel : public CBaseDlgWithBusiness {
    Q_OBJECT

public:
    explicit CEthernetChannel(QWidget* parent);
    ~CEthernetChannel() override;
    // The window's context: the matrix session and the messages.
    void SetPageContext(const CPageContext& context) override {
        m_context = context;
        CBaseDlgWithBusiness::SetPageContext(context);
    }

    void SetDevConfigUnify(CDevConfigUnify* hub) override;
    // Reads the record again and rebuilds both controls; a failed read is
    // shown once and leaves Apply off, so a record never read is never sent.
    bool ShowWnd() override;
    // The record and the counts, controls untouched; false when the read
    // failed (counts as they were then).
    bool InitData();
    void InitUIControl();
    void InitUIData();

    const NET_DVR_ETHERNET_CHANNEL_INFO& Record() const { return m_struInfo; }
    int LinkCount() const { return m_iLinkNum; }
    int PortCount() const { return m_iPortNum; }

public slots:
    void OnSlotApply();
    void OnCboLinkChanged(int iIndex);
    void OnRowCheckStateChange(const QModelIndex& index);

private:
    void ConnectControls();
    void DisconnectControls();

    CPageContext m_context;
    std::unique_ptr<Ui_EthernetChannel> m_ui;
    NET_DVR_ETHERNET_CHANNEL_INFO m_struInfo{};
    int m_iLinkNum = 0;
    int m_iPortNum = 0;
    // The record as this visit read it: one whose read failed is never
    // sent.
    CRecordSlot<CEthernetChannelConfig> m_record{nullptr, -1};
};

}  // namespace YKConfig

#endif
