#ifndef YK_CONFIG_PAGES_DECODER_CZEROORDER_H
#define YK_CONFIG_PAGES_DECODER_CZEROORDER_H

#include "Public/Dialog/CBaseDialog.h"
#include "XRNetSDK.h"

namespace YKConfig {

// The zero channel's camera order: which camera each split-screen window
// shows. The caller fills the copies below after construction, lays the
// dialog out by the preview copy's split mode and, when exec() returns 1,
// takes the whole preview copy back.
class CZeroOrder : public CBaseDialog {
    Q_OBJECT

public:
    explicit CZeroOrder(QWidget* parent);

    // Builds the channel boxes from the copies.
    void ShowZeroOrderInfo();

    NET_DVR_IPPARACFG_V40 m_struIPParaCfg{};
    bool m_bIPParaRead = false;
    BYTE m_byAnalogChanNum = 0;
    NET_DVR_PREVIEWCFG_V30 m_struPreviewCfg{};
};

}  // namespace YKConfig

#endif
