#ifndef YK_CONFIG_PAGES_DECODER_CZEROORDER_H
#define YK_CONFIG_PAGES_DECODER_CZEROORDER_H

#include <array>
#include <memory>
#include <vector>

#include "Public/Dialog/CBaseDialog.h"
#include "XRNetSDK.h"
#include "decoder/ZeroOrderRules.h"

class QGridLayout;
class QHBoxLayout;
class QKeyEvent;
class QVBoxLayout;

namespace YKConfig {

class CComboBox;
class Ui_DlgZeroOrder;

// The zero channel's camera order: which camera each of the 32 mosaic
// positions shows, one page of positions at a time by the window count.
// The opener fills the four public members after construction, calls
// ShowZeroOrderInfo() once and, when exec() returns 1, takes the preview
// copy back. The dialog never talks to the device. GUI thread.
class CZeroOrder : public CBaseDialog {
    Q_OBJECT

public:
    explicit CZeroOrder(QWidget* parent);
    ~CZeroOrder() override;

    // Items from the copies, layouts, page 0 and the stored order. Once per
    // dialog: it lays out the content widget.
    void ShowZeroOrderInfo();

    NET_DVR_IPPARACFG_V40 m_struIPParaCfg{};
    bool m_bIPParaCfgValid = false;
    NET_DVR_PREVIEWCFG_V30 m_struPreviewCfg{};
    BYTE m_byAnalogChanNum = 0;

    int LayoutMode() const { return m_iLayoutMode; }
    int PageIndex() const { return m_iPageIndex; }

public slots:
    void ClickedBtnDefault();
    void ClickedBtnNext();
    void ClickedBtnPrivious();
    void SlotSettings();
    void SetComboBox(int iChannelIndex);
    void SetAllComboxItem(int iComboxID, int iIndex);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void InitControls();
    void HideAllChannelComboBox();
    void CreateLayoutControl();
    void CreateLayout(int index);
    void ShowLayout();
    void ShowGridLayout(int index, int page);
    void SaveLayout(int index);
    // The order as the combos show it now.
    ZeroOrderRules::Order ShownItems() const;
    void ShowItems(const ZeroOrderRules::Order& order);

    std::unique_ptr<Ui_DlgZeroOrder> m_ui;
    int m_iLayoutMode = -1;
    int m_iPageIndex = 0;
    std::array<CComboBox*, ZeroOrderRules::kPositions> m_pChannelComboBox{};
    std::vector<ZeroOrderRules::SCamera> m_offered;
    QGridLayout* m_pGridLayout = nullptr;
    QVBoxLayout* m_pMainLayout = nullptr;
    QHBoxLayout* m_pBtnLayout = nullptr;
};

}  // namespace YKConfig

#endif
